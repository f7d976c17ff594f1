// The program's own help system: a window with the rules of the game.
// It answers the two help commands the main window sends.
#pragma once

#include <QPointer>

class QTextBrowser;
class QWidget;

class THelpSystem {
public:
    static constexpr int kQuit = 2;
    static constexpr int kContents = 3;

    THelpSystem() = default;
    ~THelpSystem();
    THelpSystem(const THelpSystem&) = delete;
    THelpSystem& operator=(const THelpSystem&) = delete;

    // kContents shows the rules (and raises the window if it is open);
    // kQuit closes it. Other commands are ignored.
    void Command(int command, int data);

    QWidget* Window() const;

private:
    void ShowContents();

    QPointer<QTextBrowser> window_;
};
