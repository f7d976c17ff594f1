#include "kept_game_notice.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "message_boxes.h"
#include "window_title.h"

namespace {

const char kSaidName[] = "keptGameNotWrittenSaid";

// Shows the notice once the window is on the screen; a window hidden for
// good (closing) never shows it.
class TNoticeWhenShown : public QObject {
public:
    TNoticeWhenShown(QWidget* window, QString text) : QObject(window), text_(std::move(text)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, watched] {
                ShowNotice(static_cast<QWidget*>(watched), ProgramTitle(), text_);
                deleteLater();
            });
        }
        return false;
    }

private:
    QString text_;
};

}  // namespace

void TellKeptGameNotWritten(QWidget* window, const QString& why) {
    if (window->findChild<QObject*>(QLatin1String(kSaidName), Qt::FindDirectChildrenOnly)) {
        return;
    }
    (new QObject(window))->setObjectName(QLatin1String(kSaidName));  // owned by the window
    const QString text =
        QStringLiteral(
            "Игру не удалось сохранить на диск.\n%1\n"
            "Игра продолжается, но после закрытия программы её последние ходы пропадут.")
            .arg(why);
    if (window->isVisible()) {
        ShowNotice(window, ProgramTitle(), text);
    } else {
        new TNoticeWhenShown(window, text);  // owned by the window
    }
}
