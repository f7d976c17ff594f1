// The master's menu items: the fourth level, the thinking time, and
// remembering both between runs.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <array>

#include "main_window.h"
#include "settings_store.h"
#include "tables.h"

namespace {

struct TMoveTime {
    const char* Caption;
    int64_t Ms;
};

constexpr std::array<TMoveTime, 4> kMoveTimes{{
    {"0,2 с", 200},
    {"1 с", 1000},
    {"3 с", 3000},
    {"10 с", 10000},
}};
constexpr int64_t kDefaultMoveTimeMs = 1000;

const QString kLevelKey = QStringLiteral("level");
const QString kMasterLevel = QStringLiteral("master");
const QString kMoveTimeKey = QStringLiteral("moveTimeMs");

}  // namespace

void TForm1::AddMoveTimeMenu(QMenu* game) {
    QMenu* menu = game->addMenu(QStringLiteral("Время на ход"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const TMoveTime& time : kMoveTimes) {
        const int64_t ms = time.Ms;
        QAction* item = menu->addAction(QString::fromUtf8(time.Caption), this,
                                        [this, ms] { MoveTimeClick(ms); });
        item->setCheckable(true);
        item->setChecked(ms == kDefaultMoveTimeMs);
        group->addAction(item);
        MoveTimes.push_back(item);
    }
}

void TForm1::MasterLevelClick() {
    MasterLevel->setChecked(true);
    RememberChoice(kLevelKey, kMasterLevel);
}

// Only the times of the menu are taken; anything else leaves the time as it is.
void TForm1::MoveTimeClick(int64_t ms) {
    for (size_t i = 0; i < kMoveTimes.size(); ++i) {
        if (kMoveTimes[i].Ms == ms) {
            MoveTimeMs = ms;
            MoveTimes[i]->setChecked(true);
            RememberChoice(kMoveTimeKey, QString::number(ms));
        }
    }
}

void TForm1::RestoreChoices() {
    const QSettings settings;
    if (settings.value(kLevelKey).toString() == kMasterLevel) {
        MasterLevelClick();
    }
    bool valid = false;
    const qlonglong ms = settings.value(kMoveTimeKey).toLongLong(&valid);
    if (valid) {
        MoveTimeClick(ms);
    }
    rememberChoices_ = true;
    // The three levels are remembered by their depth; written after their
    // own handler has set it.
    for (QAction* level : {BeginnerLevel, MiddleLevel, HighLevel}) {
        connect(level, &QAction::triggered, this,
                [this] { RememberChoice(kLevelKey, QString::number(AiDepth)); });
    }
}

void TForm1::RememberChoice(const QString& key, const QString& value) const {
    if (rememberChoices_) {
        StoreSetting(key, value);
    }
}
