#include "message_boxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "scoped_cursor.h"

namespace {

struct MessageBoxes {
    Q_DECLARE_TR_FUNCTIONS(MessageBoxes)
};

TText Fixed(const QString& text) {
    return [text] { return text; };
}

// A box's words may hold a file's or a peer's (a player's name, a token
// that did not read): never taken as markup, which a label would otherwise
// guess and render, pictures from paths included.
void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            label->setTextFormat(Qt::PlainText);
        }
    }
}

// Says the box's caption, text and buttons in the language spoken now,
// and again whenever it changes while the box is open.
class TBoxTexts : public QObject {
public:
    TBoxTexts(QMessageBox& box, TText caption, TText text, TText detail = {})
        : QObject(&box),
          box_(box),
          caption_(std::move(caption)),
          text_(std::move(text)),
          detail_(std::move(detail)) {
        box.installEventFilter(this);
    }

    void AddButton(QPushButton* button, TText caption) {
        buttons_.push_back({button, std::move(caption)});
    }

    void Say() {
        box_.setWindowTitle(caption_());
        box_.setText(text_());
        if (detail_) {
            box_.setInformativeText(detail_());
        }
        ShowAsPlainText(box_);
        for (const auto& [button, caption] : buttons_) {
            button->setText(caption());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::LanguageChange) {
            Say();
        }
        return false;
    }

private:
    QMessageBox& box_;
    TText caption_;
    TText text_;
    TText detail_;
    std::vector<std::pair<QPushButton*, TText>> buttons_;
};

}  // namespace

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    return AskYesNo(parent, Fixed(caption), Fixed(text));
}

bool AskYesNo(QWidget* parent, const TText& caption, const TText& text) {
    QMessageBox box(QMessageBox::NoIcon, caption(), text(), QMessageBox::NoButton, parent);
    box.setObjectName("questionBox");
    auto* texts = new TBoxTexts(box, caption, text);  // owned by the box
    QPushButton* yes = box.addButton(MessageBoxes::tr("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(MessageBoxes::tr("Нет"), QMessageBox::NoRole);
    texts->AddButton(yes, [] { return MessageBoxes::tr("Да"); });
    texts->AddButton(no, [] { return MessageBoxes::tr("Нет"); });
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    ShowAsPlainText(box);
    // A box may come up while the hourglass is on (the result of the
    // computer's last move): the pointer that answers it is a plain arrow.
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
    return box.clickedButton() == yes;
}

void ShowNotice(QWidget* parent, const QString& caption, const QString& text) {
    ShowNotice(parent, Fixed(caption), Fixed(text));
}

void ShowNotice(QWidget* parent, const TText& caption, const TText& text, const TText& detail) {
    QMessageBox box(QMessageBox::NoIcon, caption(), text(), QMessageBox::NoButton, parent);
    box.setObjectName("noticeBox");
    auto* texts = new TBoxTexts(box, caption, text, detail);  // owned by the box
    if (detail) {
        box.setInformativeText(detail());
    }
    ShowAsPlainText(box);
    // What it says can be selected and copied: a reason to pass on.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = box.addButton(MessageBoxes::tr("OK"), QMessageBox::AcceptRole);
    texts->AddButton(ok, [] { return MessageBoxes::tr("OK"); });
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
}

namespace {

// Posts the notice once the window is shown, and goes with it.
class TNoticeWhenShown : public QObject {
public:
    TNoticeWhenShown(QWidget* window, TText caption, TText text)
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
    TText caption_;
    TText text_;
};

}  // namespace

void ShowNoticeWhenShown(QWidget* window, const QString& caption, const QString& text) {
    ShowNoticeWhenShown(window, Fixed(caption), Fixed(text));
}

void ShowNoticeWhenShown(QWidget* window, const TText& caption, const TText& text) {
    if (window->isVisible()) {
        // From the event loop: not in the middle of the work that found it out.
        QTimer::singleShot(0, window,
                           [window, caption, text] { ShowNotice(window, caption, text); });
    } else {
        new TNoticeWhenShown(window, caption, text);  // owned by the window
    }
}
