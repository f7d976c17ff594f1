// The window's place, remembered between runs.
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

void RestoreWindowPlace(QWidget* window) {
    const QSettings settings;
    const QPoint place = settings.value(kPlaceKey).toPoint();
    if (settings.contains(kPlaceKey) &&
        OnSomeScreen(QRect(place, window->frameGeometry().size()))) {
        window->move(place);
    }
    new TPlaceKeeper(window);  // owned by the window
}
