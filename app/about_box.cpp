#include "about_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "language.h"
#include "scoped_flag.h"

namespace {
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

// The version, in the picture's lower right corner, in the language spoken.
void SayVersion(QLabel& label) {
    label.setText(TForm2::tr("Версия %1").arg(QStringLiteral(TALVORO_VERSION)));
    label.adjustSize();
    label.move(kPictureWidth - label.width() - 4, kPictureHeight - label.height() - 4);
}

QLabel* MakeVersionLabel(QWidget* box) {
    auto* label = new QLabel(box);  // owned by the box
    label->setObjectName("aboutVersion");
    // Readable on any part of the picture, and a click goes through to it.
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: rgba(0, 0, 0, 120); padding: 1px 4px; }"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SayVersion(*label);
    return label;
}
}  // namespace

TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setFixedSize(kPictureWidth, kPictureHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    Image1->installEventFilter(this);
    MakeVersionLabel(this)->raise();
}

// On a high-density screen the double-size picture, drawn at twice the
// resolution, so that the box is as sharp as the board.
QPixmap TForm2::PictureFor(qreal ratio) {
    const bool doubled = ratio > 1.0;
    QPixmap& cached = doubled ? doubledPicture_ : picture_;
    if (cached.isNull()) {
        cached =
            QPixmap(LanguageResource(QStringLiteral(":/art/about"),
                                     doubled ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg")));
        cached.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    }
    return cached;
}

void TForm2::ShowModal() {
    // Clicked away, the box is hidden at once, but its showing returns only
    // when the input handled in the same pass is done; the dialog must not
    // be shown again inside it.
    if (showing_) {
        return;
    }
    ScopedFlag showing(showing_);
    // Centred every time: the main window may have moved since.
    PlaceOverMainWindow();
    Image1->setPixmap(PictureFor(devicePixelRatioF()));
    exec();
}

void TForm2::PlaceOverMainWindow() {
    const QWidget* main = parentWidget();
    if (main == nullptr) {
        return;
    }
    const QRect frame = main->frameGeometry();
    int left = frame.left() + (frame.width() - kPictureWidth) / 2;
    int top = frame.top() + (frame.height() - kPictureHeight) / 2;
    if (const QScreen* screen = main->screen()) {
        left = std::max(left, screen->geometry().left());
        top = std::max(top, screen->geometry().top());
    }
    move(left, top);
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

// The picture of the language spoken now; an open box shows it at once.
void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        picture_ = QPixmap();
        doubledPicture_ = QPixmap();
        if (isVisible()) {
            Image1->setPixmap(PictureFor(devicePixelRatioF()));
        }
        if (auto* version = findChild<QLabel*>(QStringLiteral("aboutVersion"))) {
            SayVersion(*version);
        }
    }
    QDialog::changeEvent(event);
}
