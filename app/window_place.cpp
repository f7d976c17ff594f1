// The window's place, size and full screen, remembered between runs.
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "kept_apart.h"
#include "settings_store.h"
#include "window_place.h"

namespace {
const QString kPlaceKey = QStringLiteral("windowPos");
const QString kSizeKey = QStringLiteral("windowSize");
const QString kFullScreenKey = QStringLiteral("windowFullScreen");
const QString kMaximisedKey = QStringLiteral("windowMaximised");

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

// A size from the settings, no larger than the largest screen's room and
// no smaller than the window allows.
QSize FittingSize(const QWidget* window, QSize size) {
    QSize room;
    for (const QScreen* screen : QGuiApplication::screens()) {
        room = room.expandedTo(screen->availableGeometry().size());
    }
    if (room.isValid()) {
        size = size.boundedTo(room);
    }
    return size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
}

// Remembers the window's place whenever it is hidden, closing included.
// It needs nothing but the widget, since the last hiding may come while
// the window is being destroyed. Full screen and maximised keep the size
// and place the window had before, to which it returns.
class TPlaceKeeper : public QObject {
public:
    explicit TPlaceKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && WindowPlaceKept()) {
            Store(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Store(const QWidget& window) {
        const Qt::WindowStates state = window.windowState();
        const bool normal = !(state & (Qt::WindowFullScreen | Qt::WindowMaximized));
        if (normal) {
            StoreSetting(kPlaceKey, window.pos());
            StoreSetting(kSizeKey, window.size());
        }
        StoreSetting(kFullScreenKey, state.testFlag(Qt::WindowFullScreen));
        StoreSetting(kMaximisedKey, state.testFlag(Qt::WindowMaximized));
    }
};

}  // namespace

void RestoreWindowPlace(QWidget* window) {
    const QSettings settings;
    const QSize size = settings.value(kSizeKey).toSize();
    if (size.isValid()) {
        window->resize(FittingSize(window, size));
    }
    const QPoint place = settings.value(kPlaceKey).toPoint();
    if (settings.contains(kPlaceKey) &&
        OnSomeScreen(QRect(place, window->frameGeometry().size()))) {
        window->move(place);
    }
    Qt::WindowStates state = window->windowState();
    state.setFlag(Qt::WindowMaximized, settings.value(kMaximisedKey).toBool());
    state.setFlag(Qt::WindowFullScreen, settings.value(kFullScreenKey).toBool());
    window->setWindowState(state);
    new TPlaceKeeper(window);  // owned by the window
}
