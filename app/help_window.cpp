#include "help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>

#include "language.h"

namespace {
struct HelpWindow {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};

constexpr int kPreferredWidth = 560;
constexpr int kPreferredHeight = 620;
constexpr int kNarrowest = 400;  // narrower than this the text reads badly
constexpr int kGap = 8;          // between the main window and the help
constexpr int kTextMargin = 20;  // around the text
}  // namespace

THelpSystem::~THelpSystem() {
    delete window_.data();
}

void THelpSystem::Command(int command, int /*data*/) {
    if (command == kContents) {
        ShowContents();
    } else if (command == kQuit && window_) {
        window_->close();
    }
}

QWidget* THelpSystem::Window() const {
    return window_.data();
}

void THelpSystem::SetMainWindow(QWidget* window) {
    mainWindow_ = window;
}

void THelpSystem::ShowContents() {
    if (!window_) {
        window_ = new QTextBrowser;  // a top-level window, owned by this object
        window_->setObjectName("helpWindow");
        // The help window alone never keeps the program running.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->setOpenExternalLinks(false);
        window_->document()->setDocumentMargin(kTextMargin);
        window_->resize(kPreferredWidth, kPreferredHeight);
        // Escape closes the help as it closes any reading window.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window_.data());
        QObject::connect(close, &QShortcut::activated, window_.data(), &QWidget::close);
        PlaceBesideMainWindow();
        Retranslate();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QRect HelpPlaceBeside(const QRect& screen, const QRect& main) {
    const int roomRight = screen.right() - main.right() - kGap;
    const int roomLeft = main.left() - screen.left() - kGap;
    const bool right = roomRight >= roomLeft;
    const int width = std::clamp(std::max(roomRight, roomLeft), kNarrowest, kPreferredWidth);
    int left = right ? main.right() + 1 + kGap : main.left() - kGap - width;
    left = std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    const int height = std::min(kPreferredHeight, screen.height());
    const int top =
        std::clamp(main.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
    return QRect(left, top, width, height);
}

void THelpSystem::PlaceBesideMainWindow() {
    if (!mainWindow_ || mainWindow_->screen() == nullptr) {
        return;
    }
    // The place is the window's inside; its frame, which the window manager
    // adds, may overlap by a few pixels where the screen is tight.
    window_->setGeometry(
        HelpPlaceBeside(mainWindow_->screen()->availableGeometry(), mainWindow_->frameGeometry()));
}

// The help page of the language spoken, from its top.
void THelpSystem::Retranslate() {
    if (!window_) {
        return;
    }
    window_->setWindowTitle(HelpWindow::tr("Справка — Talvoro"));
    QFile text(LanguageResource(QStringLiteral(":/help/rules"), QStringLiteral(".html")));
    if (text.open(QIODevice::ReadOnly)) {
        window_->setHtml(QString::fromUtf8(text.readAll()));
    }
}
