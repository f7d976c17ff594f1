// One seeded monkey run: random input to the real main window, many events
// arriving while moves, replies and take-backs are being shown, and the
// window's state checked after every event once the running work is done.
//
// Events are fired by single-shot timers. Each event schedules the next one
// before it is delivered, so when it starts a move the next events fire in
// the board's pauses, inside that move. Modal boxes are answered by a
// TModalAnswerer. An exit answered Yes closes the window, and the next
// event opens a new one.
//
// Clicks and keys are delivered at once. A menu command takes two passes
// of the event loop, as it does for a person: the menu is reached for when
// the event fires (not while a modal box is open), and the item is picked
// on the next pass, unless a box has come and gone in between (it would
// have closed the menu) or the window has been hidden.
//
// Checked:
// - after every event, as soon as no move or take-back is running: 162
//   balls, every view shows the position, the move list shows the history,
//   the window is shown, enabled and without the hourglass;
// - for every event that arrives while work is running: it changes nothing
//   of the game and makes the board show nothing (no move, take-back or new
//   game starts inside another);
// - after a window has closed: no window of it is left; no box appears
//   once its exit has been confirmed;
// - at the end: the window still plays (a new game and a move).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "modal_answerer.h"
#include "monkey_events.h"
#include "window_checks.h"

class TForm1;

class TMonkeyRun : public QObject {
public:
    struct Settings {
        uint64_t Seed = 1;
        int64_t Events = 5000;      // events to deliver
        int64_t ProgressEvery = 0;  // print a line every so many events; 0: never
    };

    struct Figures {
        int64_t Delivered = 0;        // events that reached the window
        int64_t Blocked = 0;          // menu commands while a modal box was open
        int64_t Skipped = 0;          // events while a closed window was going away
        int64_t DuringWork = 0;       // delivered while a click's work or a take-back ran
        int64_t DuringAnimation = 0;  // of those, while the board was moving balls
        int64_t Checks = 0;
        int64_t Windows = 0;
        int64_t GamesPlayed = 0;  // games with at least one move filed
        int64_t GamesFinished = 0;
        int64_t BoardOperations = 0;
    };

    explicit TMonkeyRun(const Settings& settings);
    ~TMonkeyRun() override;

    // Runs the application's event loop until the last event has been
    // delivered and checked, or until the first failure. False on failure;
    // Failure() then says what broke, with the seed and the event.
    bool Run();

    // A warning from Qt during the run is a failure: it means a call the
    // library refused, such as a dialog shown inside its own showing.
    void ReportWarning(const QString& message);

    const Figures& Result() const { return figures_; }
    const QString& Failure() const { return failure_; }

private:
    struct Logged {
        int64_t index;
        TMonkeyEvent event;
        const char* how;  // "at rest", "during work", "blocked", ...
    };

    // What an event arriving in the middle of work must not change.
    struct GameState {
        std::vector<int32_t> values;
        bool operator==(const GameState& other) const { return values == other.values; }
        bool operator!=(const GameState& other) const { return !(*this == other); }
    };

    void ScheduleNext();
    void Fire(int64_t index, const TMonkeyEvent& event);
    void PickMenuItem(int64_t index, const TMonkeyEvent& event, int64_t answeredBefore);
    bool WindowReachable(int64_t index, const TMonkeyEvent& event);
    void DeliverNow(int64_t index, const TMonkeyEvent& event, TForm1& form);
    bool OpenWindow();
    void OnOperation();
    void CheckWhenQuiet();
    QString CheckAnswers(const TForm1& form) const;
    void OnQuestion(const QString& text, bool yes);
    void OnNotice(const QString& text);
    void StartDrain();
    void Drain();
    void Finish();
    void Log(int64_t index, const TMonkeyEvent& event, const char* how);
    void Fail(const QString& what);
    static GameState StateOf(const TForm1& form);

    Settings settings_;
    Figures figures_;
    std::mt19937_64 events_;
    TModalAnswerer answerer_;
    TReferencePictures references_;
    QPointer<TForm1> form_;
    QTimer drainTimer_;
    std::deque<Logged> recent_;
    std::vector<int64_t> delivering_;  // events being delivered, innermost last

    int64_t nextIndex_ = 0;
    int64_t lastDelivered_ = -1;
    int64_t firstUnchecked_ = -1;  // the first event since the last good check
    int64_t unquietEvents_ = 0;    // events delivered since the last quiet moment
    int64_t skippedInARow_ = 0;
    int64_t drainTicks_ = 0;
    int nestedDeliveries_ = 0;
    int64_t gameId_ = 0;
    int64_t countedGame_ = -1;
    bool checkPending_ = false;
    bool closeConfirmed_ = false;
    bool draining_ = false;
    bool failed_ = false;
    QString failure_;
};
