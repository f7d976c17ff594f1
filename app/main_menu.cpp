// The window's menu: its items, the way of play, the computer's level and
// the master's thinking time, and remembering the choices between runs.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <array>

#include "main_window.h"
#include "settings_store.h"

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
const QString kMoveTimeKey = QStringLiteral("moveTimeMs");

}  // namespace

void TForm1::BuildMenu() {
    QMenu* N1 = menuBar()->addMenu(QStringLiteral("Игра"));
    N8 = N1->addAction(QStringLiteral("Начать новую игру"), this, &TForm1::N8Click);
    mnBack = N1->addAction(QStringLiteral("Вернуть ход"), this, &TForm1::mnBackClick);
    // The shortcuts of these come from the key handler; the menu only names them.
    mnRedo = N1->addAction(QStringLiteral("Повторить ход\tCtrl+Y"), this, &TForm1::mnRedoClick);
    mnHint = N1->addAction(QStringLiteral("Подсказка\tCtrl+H"), this, &TForm1::HintClick);
    mnAnalyse = N1->addAction(QStringLiteral("Анализ партии\tCtrl+A"), this, &TForm1::AnalyseClick);
    N1->addSeparator();
    mnOpen = N1->addAction(QStringLiteral("Открыть партию…\tCtrl+O"), this, &TForm1::OpenClick);
    mnSave = N1->addAction(QStringLiteral("Сохранить партию…\tCtrl+S"), this, &TForm1::SaveClick);
    N1->addSeparator();
    N9 = N1->addAction(QStringLiteral("Играть с компьютером"), this, &TForm1::N9Click);
    N9->setCheckable(true);
    N9->setChecked(true);
    QMenu* N4 = N1->addMenu(QStringLiteral("Уровень компьютера"));
    auto* levels = new QActionGroup(this);
    levels->setExclusive(true);
    BeginnerLevel = N4->addAction(QStringLiteral("Начальный"), this, &TForm1::BeginnerLevelClick);
    MiddleLevel = N4->addAction(QStringLiteral("Средний"), this, &TForm1::MiddleLevelClick);
    HighLevel = N4->addAction(QStringLiteral("Высокий"), this, &TForm1::HighLevelClick);
    MasterLevel = N4->addAction(QStringLiteral("Мастер"), this, &TForm1::MasterLevelClick);
    for (QAction* level : {BeginnerLevel, MiddleLevel, HighLevel, MasterLevel}) {
        level->setCheckable(true);
        levels->addAction(level);
    }
    AddMoveTimeMenu(N1);
    N1->addSeparator();
    N7 = N1->addAction(QStringLiteral("Выход"), this, &TForm1::N7Click);

    QMenu* N2 = menuBar()->addMenu(QStringLiteral("Справка"));
    mnRules = N2->addAction(QStringLiteral("Справка"), this, &TForm1::mnRulesClick);
    N3 = N2->addAction(QStringLiteral("О программе"), this, &TForm1::N3Click);
}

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

void TForm1::N9Click() {
    game_.SetPlayComputer(!game_.PlayComputer());
}

void TForm1::BeginnerLevelClick() {
    ChooseLevel(ELevel::Beginner);
}

void TForm1::MiddleLevelClick() {
    ChooseLevel(ELevel::Middle);
}

void TForm1::HighLevelClick() {
    ChooseLevel(ELevel::High);
}

void TForm1::MasterLevelClick() {
    ChooseLevel(ELevel::Master);
}

// A change takes effect at the computer's next reply.
void TForm1::ChooseLevel(ELevel level) {
    game_.SetLevel(level);
    RememberChoice(kLevelKey, QString::fromStdString(LevelTag(level)));
}

// The check marks follow the game: its way of play and its level.
void TForm1::ShowChoices() {
    N9->setChecked(game_.PlayComputer());
    const std::pair<ELevel, QAction*> levels[] = {{ELevel::Beginner, BeginnerLevel},
                                                  {ELevel::Middle, MiddleLevel},
                                                  {ELevel::High, HighLevel},
                                                  {ELevel::Master, MasterLevel}};
    for (const auto& [level, action] : levels) {
        if (level == game_.Level()) {
            action->setChecked(true);
        }
    }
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
    ELevel level = game_.Level();
    if (LevelFromTag(settings.value(kLevelKey).toString().toStdString(), level)) {
        ChooseLevel(level);
    }
    bool valid = false;
    const qlonglong ms = settings.value(kMoveTimeKey).toLongLong(&valid);
    if (valid) {
        MoveTimeClick(ms);
    }
    rememberChoices_ = true;
}

void TForm1::RememberChoice(const QString& key, const QString& value) const {
    if (rememberChoices_) {
        StoreSetting(key, value);
    }
}
