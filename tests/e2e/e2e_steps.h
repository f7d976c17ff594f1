// Steps that several end-to-end tests take, each checked on the screen.
#pragma once

#include <X11/keysym.h>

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
    kOpen = 4,
    kSave = 5,
    kPlayComputer = 6,
    kLevels = 7,
    kMoveTime = 8,
    kExit = 9
};
enum : int { kRulesItem = 0, kAboutItem = 1 };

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

// No further box comes up within `ms`.
inline ::testing::AssertionResult NoBoxFor(TProgramUnderTest& app, int ms) {
    if (const auto box = app.WaitWindow("", ms)) {
        return ::testing::AssertionFailure() << "a window \"" << box->title << "\" came up";
    }
    return ::testing::AssertionSuccess();
}
