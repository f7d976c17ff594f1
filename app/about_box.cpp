#include "about_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "scoped_flag.h"

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 240;
}  // namespace

TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setFixedSize(kWidth, kHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(QPixmap(QStringLiteral(":/art/about.jpg")));
    Image1->installEventFilter(this);
}

void TForm2::ShowModal() {
    // Clicked away, the box is hidden at once, but its showing returns only
    // when the input handled in the same pass is done; the dialog must not
    // be shown again inside it.
    if (showing_) {
        return;
    }
    ScopedFlag showing(showing_);
    if (!placed_) {
        PlaceOverMainWindow();
        placed_ = true;
    } else {
        move(firstPlace_);
    }
    exec();
}

void TForm2::PlaceOverMainWindow() {
    const QWidget* main = parentWidget();
    if (main == nullptr) {
        return;
    }
    const QRect frame = main->frameGeometry();
    int left = frame.left() + (frame.width() - kWidth) / 2;
    int top = frame.top() + (frame.height() - kHeight) / 2;
    if (const QScreen* screen = main->screen()) {
        left = std::max(left, screen->geometry().left());
        top = std::max(top, screen->geometry().top());
    }
    firstPlace_ = QPoint(left, top);
    move(firstPlace_);
}

void TForm2::Image1Click() {
    accept();
}

// Only a click closes the box; Escape and Enter, which a dialog would
// otherwise take as reject and accept, leave it open.
void TForm2::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Image1->rect().contains(mouse->position().toPoint())) {
            Image1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
