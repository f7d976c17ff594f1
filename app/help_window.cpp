#include "help_window.h"

#include <QFile>
#include <QTextBrowser>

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

void THelpSystem::ShowContents() {
    if (!window_) {
        window_ = new QTextBrowser;  // a top-level window, owned by this object
        window_->setObjectName("helpWindow");
        // The help window alone never keeps the program running.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->setWindowTitle(QStringLiteral("Справка — Talvoro"));
        window_->setOpenExternalLinks(false);
        window_->resize(560, 620);
        QFile text(QStringLiteral(":/help/rules.html"));
        if (text.open(QIODevice::ReadOnly)) {
            window_->setHtml(QString::fromUtf8(text.readAll()));
        }
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
