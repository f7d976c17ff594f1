#include "message_boxes.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "scoped_cursor.h"

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName("questionBox");
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // A box may come up while the hourglass is on (the result of the
    // computer's last move): the pointer that answers it is a plain arrow.
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
    return box.clickedButton() == yes;
}

void ShowNotice(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName("noticeBox");
    // What it says can be selected and copied: a reason to pass on.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
}

namespace {

// Posts the notice once the window is shown, and goes with it.
class TNoticeWhenShown : public QObject {
public:
    TNoticeWhenShown(QWidget* window, QString caption, QString text)
        : QObject(window), caption_(std::move(caption)), text_(std::move(text)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window, caption = caption_, text = text_] {
                ShowNotice(window, caption, text);
            });
            deleteLater();
        }
        return false;
    }

private:
    QString caption_;
    QString text_;
};

}  // namespace

void ShowNoticeWhenShown(QWidget* window, const QString& caption, const QString& text) {
    if (window->isVisible()) {
        // From the event loop: not in the middle of the work that found it out.
        QTimer::singleShot(0, window,
                           [window, caption, text] { ShowNotice(window, caption, text); });
    } else {
        new TNoticeWhenShown(window, caption, text);  // owned by the window
    }
}
