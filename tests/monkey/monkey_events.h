// The monkey's input: what a person can do to the main window, drawn at
// random, and its delivery the way the platform would deliver it.
#pragma once

#include <QString>
#include <cstdint>
#include <random>

class QWidget;
class TForm1;

enum class TEventKind {
    ClickLower,  // a click on cell `Number` of the lower row
    ClickUpper,  // a click on cell `Number` of the upper row
    CtrlZ,
    CtrlR,
    CtrlShiftR,
    CtrlY,
    MenuComputer,  // "Играть с компьютером"
    MenuBeginner,
    MenuMiddle,
    MenuHigh,
    MenuNewGame,
    MenuBack,
    MenuRedo,
    MenuAbout,
    MenuRules,
    MenuExit,
};

struct TMonkeyEvent {
    TEventKind Kind = TEventKind::ClickLower;
    int Number = 0;   // the cell number for clicks, 1..9
    int PauseMs = 0;  // how long after the previous event this one fires
};

// The next event of the stream. Everything about it comes from `random`,
// so a seed fixes the whole sequence of events and pauses.
TMonkeyEvent DrawEvent(std::mt19937_64& random);

// "click lower 4", "Ctrl+Z", "menu exit" and so on.
QString Describe(const TMonkeyEvent& event);

enum class TDelivery {
    Delivered,
    Blocked,  // a modal box was open: a person could not reach the menu
};

// True for the commands of the menu bar. A person gives them in two steps,
// a click that opens the menu and, in a later pass of the event loop, a
// click on the item; the monkey runs them the same way (see TMonkeyRun).
bool IsMenuCommand(TEventKind kind);

// Clicks and keys go to the window through the platform, which holds them
// back while a modal box is open, as for a person; a menu command is
// triggered only when no modal box is open, since the menu bar could not be
// reached otherwise.
TDelivery Deliver(const TMonkeyEvent& event, TForm1& form);

// A left click on the middle of `target`, sent to its window through the
// platform, which holds it back if a modal box blocks that window. Nothing
// else is handled on the way: no pass over pending events follows.
void ClickThroughPlatform(QWidget* target);
