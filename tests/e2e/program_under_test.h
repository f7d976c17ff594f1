// The real program on the private X server, seen and driven only from
// outside: its windows, the board and list it shows, the process.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board_screen.h"
#include "child_process.h"
#include "x_screen.h"
#include "x_session.h"

class TProgramUnderTest {
public:
    // Starts `program` with a fresh home and settings under `workDir`;
    // `extraEnv` is added to its environment, `arguments` to its command line.
    TProgramUnderTest(TXSession& x, const std::string& program, const std::string& workDir,
                      const std::map<std::string, std::string>& extraEnv = {},
                      const std::vector<std::string>& arguments = {});

    TChildProcess& Process() { return *process_; }
    Display* Dpy() const { return x_.Dpy(); }

    // The main window once it shows the board with all its balls, the
    // start position or a game kept from the last run (empty id on timeout).
    TWindowInfo WaitMainWindow(int timeoutMs = 30000);
    std::optional<TWindowInfo> MainWindow();
    // Every other window of the program: boxes, the about box, help;
    // menus are the popups.
    std::vector<TWindowInfo> OtherWindows();
    std::vector<TWindowInfo> Popups();
    // A window other than the main one whose title is `title` (any, if
    // empty), within `timeoutMs`.
    std::optional<TWindowInfo> WaitWindow(const std::string& title, int timeoutMs);
    bool WaitNoOtherWindow(int timeoutMs);

    int BoardLeft();  // the board's top-left corner on the screen
    int BoardTop();
    TImage GrabBoard();
    TShownBoard ReadShownBoard();
    int ListRows();
    TImage GrabList();
    // Waits until the board, read twice `settleMs` apart, shows the same;
    // returns what it shows.
    TShownBoard WaitBoardAtRest(int settleMs = 350, int timeoutMs = 30000);
    // Waits until the board shows `expected` and the list `rows` rows
    // (-1: the list is not looked at); false on timeout.
    bool WaitBoard(const TShownBoard& expected, int rows, int timeoutMs = 30000);

    void ClickCell(int cell);

    // Answers the box titled `title` by clicking its button "Да", "Нет" or
    // "OK" and waits until it has gone; false if there was no such box.
    bool AnswerBox(const std::string& title, const std::string& button, int timeoutMs = 20000);
    // Opens menu `title` (0 "Игра", 1 "Справка") of the menu bar by a click
    // and clicks item `items[0]`; a further index picks from its submenu.
    // Both ways of choosing return once the menus have left the screen.
    bool ChooseByMouse(int title, const std::vector<int>& items);
    // Opens menu `title` from the keyboard (Alt, then the arrows) and picks
    // the items with the arrow keys (Right into a submenu) and Return.
    bool ChooseByKeys(int title, const std::vector<int>& items);
    // A new menu window that has opened, with its items.
    std::optional<TWindowInfo> WaitMenu(const std::vector<Window>& known, int timeoutMs = 10000);
    // Waits until no menu of the program is on the screen.
    void WaitMenusClosed(int timeoutMs = 5000);

private:
    bool OpenMenu(int title, std::vector<Window>& known);

    TXSession& x_;
    std::unique_ptr<TChildProcess> process_;
    TWindowInfo main_;
};
