// Steps that several end-to-end tests take, each checked on the screen.
#pragma once

#include <X11/keysym.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e_fixture.h"
#include "expected_game.h"
#include "x_input.h"

// The question boxes' and notices' titles.
inline const std::string kQuestion = "Игра";
inline const std::string kNotice = "Talvoro";

// Menu places: the title, then the item (separators not counted).
enum : int { kGameMenu = 0, kHelpMenu = 1, kLanguageMenu = 2 };
enum : int {
    kNewGame = 0,
    kTakeBack = 1,
    kRedo = 2,
    kHint = 3,
    kAnalyse = 4,
    kOpen = 5,
    kSave = 6,
    kPlayComputer = 7,
    kLevels = 8,
    kMoveTime = 9,
    kPonder = 10,
    kThreads = 11,
    kRules = 12,
    kClock = 13,
    kComputers = 14,
    kNetGame = 15,
    kTables = 16,
    kBook = 17,
    kExit = 18
};
enum : int { kRulesItem = 0, kAboutItem = 1 };

// A file's bytes, all of them; empty where it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Ctrl plus a letter, held `holdMs`.
inline void CtrlKey(Display* display, KeySym letter, int holdMs) {
    PressChord(display, {XK_Control_L}, letter, holdMs);
}

// The person plays `number`, the computer (level 1) replies; the screen
// must show what the replay shows, with the list's rows.
inline ::testing::AssertionResult PlayAndCheck(TProgramUnderTest& app, TExpectedGame& replay,
                                               int number, int level = 1) {
    app.ClickCell(number);
    replay.PersonMove(number);
    if (!replay.Finished()) {
        replay.ComputerReply(level);
    }
    if (!app.WaitBoard(replay.Shown(), replay.Moves() <= 20 ? replay.Moves() : -1)) {
        return ::testing::AssertionFailure()
               << "after playing " << number << " the screen shows "
               << app.ReadShownBoard().Describe() << " with " << app.ListRows()
               << " rows; the rules give " << replay.Shown().Describe() << " with "
               << replay.Moves() << " rows";
    }
    return ::testing::AssertionSuccess();
}

// Waits for the file dialog whose title begins with `title`, types `path`
// into its name field (which has the focus) over whatever it suggests,
// presses Return and waits until the dialog has gone, or until the window
// that follows it (`next`, any title but the dialog's) has come.
inline ::testing::AssertionResult EnterPath(TProgramUnderTest& app, const std::string& title,
                                            const std::string& path, const std::string& next = {}) {
    const auto dialog = app.WaitWindow("", 20000);
    if (!dialog || dialog->title.rfind(title, 0) != 0) {
        return ::testing::AssertionFailure()
               << "no dialog \"" << title << "\" came up"
               << (dialog ? ", but \"" + dialog->title + "\"" : std::string());
    }
    SleepMs(400);  // drawn, the name field focused
    CtrlKey(app.Dpy(), XK_a, 40);
    TypeText(app.Dpy(), path);
    SleepMs(200);
    PressChord(app.Dpy(), {}, XK_Return, 40);
    if (!next.empty()) {
        if (!app.WaitWindow(next, 20000)) {
            return ::testing::AssertionFailure() << "no window \"" << next << "\" after Return";
        }
        return ::testing::AssertionSuccess();
    }
    if (!app.WaitNoOtherWindow(20000)) {
        return ::testing::AssertionFailure()
               << "still open after Return: \"" << app.OtherWindows().front().title << "\"";
    }
    return ::testing::AssertionSuccess();
}

// No further box comes up within `ms`.
inline ::testing::AssertionResult NoBoxFor(TProgramUnderTest& app, int ms) {
    if (const auto box = app.WaitWindow("", ms)) {
        return ::testing::AssertionFailure() << "a window \"" << box->title << "\" came up";
    }
    return ::testing::AssertionSuccess();
}
