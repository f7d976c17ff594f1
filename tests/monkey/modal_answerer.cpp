/*
 * Answers modal windows while the code that opened them waits: a timer keeps firing inside the
 * window's own event loop, and each tick looks at the active modal window. The about window gets a
 * click on its image, a yes-or-no question a seeded random answer, and a notice its OK. The
 * callbacks that are set run before the click, while the window is still open. Other windows are
 * reported and left alone.
 */
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "about_box.h"
#include "monkey_events.h"

namespace {

// The whole caption must match; null when no button has it.
QAbstractButton* ButtonCaptioned(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

TModalAnswerer::TModalAnswerer(uint64_t seed) : random_(seed ^ 0x5eed0fa115eedULL) {
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

void TModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    ++answered_;
    if (auto* about = qobject_cast<TForm2*>(modal)) {
        if (OnAbout) {
            OnAbout();
        }
        ClickThroughPlatform(about->findChild<QWidget*>(QStringLiteral("Image1")));
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        if (OnStranger) {
            OnStranger(QString::fromLatin1(modal->metaObject()->className()));
        }
        return;
    }
    QAbstractButton* yes = ButtonCaptioned(*box, QStringLiteral("Да"));
    QAbstractButton* no = ButtonCaptioned(*box, QStringLiteral("Нет"));
    if (yes != nullptr && no != nullptr) {
        // With alwaysYes_ set no random number is drawn, so the sequence does not advance.
        const bool answer = alwaysYes_ || random_() % 2 == 0;
        if (OnQuestion) {
            OnQuestion(box->text(), answer);
        }
        ClickThroughPlatform(answer ? yes : no);
        return;
    }
    QAbstractButton* ok = ButtonCaptioned(*box, QStringLiteral("OK"));
    if (ok != nullptr) {
        if (OnNotice) {
            OnNotice(box->text());
        }
        ClickThroughPlatform(ok);
        return;
    }
    // Nothing is clicked, so a box that stays open is reported again at the next tick.
    if (OnStranger) {
        OnStranger(QStringLiteral("a box saying \"%1\"").arg(box->text()));
    }
}
