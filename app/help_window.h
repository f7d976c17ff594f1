// The program's own help system: a window with the rules of the game.
// It answers the two help commands the main window sends.
#pragma once

#include <QPointer>
#include <QRect>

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

    // The window the help opens beside, so that it does not cover it.
    void SetMainWindow(QWidget* window);

    // Shows the title and the rules in the language spoken now, if the
    // window is open.
    void Retranslate();

private:
    void ShowContents();
    void PlaceBesideMainWindow();

    QPointer<QTextBrowser> window_;
    QPointer<QWidget> mainWindow_;
};

// Where the help goes on `screen` (its available part) beside the main
// window's frame `main`: on the side with more room, as wide as that room
// allows up to its full width, so that it does not cover the board. Where
// the screen is too small for both, it keeps a readable width and stays on
// the screen, over part of the main window.
QRect HelpPlaceBeside(const QRect& screen, const QRect& main);
