// What the program remembers between runs besides the game: the level,
// the way of play, the window's place.
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "kept_apart.h"
#include "main_window.h"
#include "settings_store.h"

namespace {
const QString kComputerKey = QStringLiteral("playComputer");
const QString kPlaceKey = QStringLiteral("windowPos");

// True when a good part of a window at `place` would be on some screen.
bool OnSomeScreen(const QRect& place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(place);
        if (common.width() >= 100 && common.height() >= 50) {
            return true;
        }
    }
    return false;
}
// Remembers the window's place whenever it is hidden, closing included.
// It needs nothing but the widget, since the last hiding may come while
// the window is being destroyed.
class TPlaceKeeper : public QObject {
public:
    explicit TPlaceKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && WindowPlaceKept()) {
            StoreSetting(kPlaceKey, static_cast<QWidget*>(watched)->pos());
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void TForm1::RestoreSettings() {
    // The level and the thinking time first; from then on every choice of
    // a level is remembered as it is made.
    RestoreChoices();
    const QSettings settings;
    if (settings.contains(kComputerKey)) {
        game_.SetPlayComputer(settings.value(kComputerKey).toBool());
    }
    const QPoint place = settings.value(kPlaceKey).toPoint();
    if (settings.contains(kPlaceKey) && OnSomeScreen(QRect(place, frameGeometry().size()))) {
        move(place);
    }
    new TPlaceKeeper(this);  // owned by the window
}

void TForm1::StoreSettings() const {
    if (!keeping_) {
        return;
    }
    StoreSetting(kComputerKey, game_.PlayComputer());
}
