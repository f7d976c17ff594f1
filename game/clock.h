// The two players' clocks under one time control (time_control.h).
//
// The turn driver starts the clock of the side to move, presses it when
// that side has moved (the clock stops, the move's bonus is added, the
// move counts towards its period), and may pause and resume it; the
// window asks each side's remaining time and whether a flag has fallen.
// Time is read from an injected source, so tests move it on themselves.
// Sides are the players 1 and 2. Without a clock (the default control)
// nothing runs and no flag falls.
#pragma once

#include <cstdint>
#include <optional>

#include "clock_time_source.h"
#include "time_control.h"

// The clocks as they stand between moves: enough to bring them back.
struct TClockState {
    int64_t RemainingMs[3] = {};  // by player 1..2; [0] unused
    int32_t Moves[3] = {};        // the moves each has made on the clock

    bool operator==(const TClockState& other) const;
    bool operator!=(const TClockState& other) const { return !(*this == other); }
};

// A move made in time, as the clock took it.
struct TClockPress {
    int32_t Side = 0;
    int64_t UsedMs = 0;       // the time the move took, pauses left out
    int64_t RemainingMs = 0;  // left after it, its bonus and any new period's time added
};

class TGameClock {
public:
    // `time` must outlive the clock.
    explicit TGameClock(const TClockTimeSource& time) : time_(time) {}

    // A new game under `control`: both clocks full, nothing running, no
    // flag, no pause.
    void Reset(const TTimeControl& control);
    // The clocks as `state` holds them, nothing running, no flag, no pause:
    // a kept game as it stood at its last move, or a move taken back with
    // the state from before it.
    void Restore(const TTimeControl& control, const TClockState& state);
    const TTimeControl& Control() const { return control_; }
    // As at the last press: the time of a move under way is not in it.
    const TClockState& State() const { return state_; }

    // Starts `side`'s clock for his move; the other clock, if it ran, stops
    // without a move. Nothing after a fallen flag, and nothing for the
    // clock that runs already.
    void Start(int32_t side);
    // The running side has moved. Nothing when no clock ran, and nothing
    // when its time was up before the move: its flag has fallen then.
    std::optional<TClockPress> Press();
    // Stops the running clock without a move (a move taken back, a game
    // left): the time it ran is used all the same.
    void Stop();
    // While paused no time counts; a clock started meanwhile starts paused.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    // The side whose clock runs, also while paused; 0 for none.
    int32_t Running() const { return running_; }
    // `side`'s time left now, never below 0.
    int64_t RemainingMs(int32_t side) const;
    // Under a simple delay, what is left of the running move's delay.
    int64_t DelayLeftMs() const;
    // The side whose time is up, 0 while none is.
    int32_t FallenFlag() const;
    // How long until the running clock's flag falls at this rate; -1
    // while no clock counts down (none runs, or paused).
    int64_t MsUntilFlag() const;

private:
    // Each operation reads the time once, so that what it works out from
    // the time agrees with itself.
    int64_t UsedInMove(int64_t now) const;
    int64_t Bonus(int64_t used) const;
    int64_t LeftInMove(int64_t used) const;
    int64_t DelayLeft(int64_t used) const;
    void StopRunning(int64_t used);

    const TClockTimeSource& time_;
    TTimeControl control_;
    TClockState state_;
    int32_t running_ = 0;
    int32_t flagged_ = 0;
    bool paused_ = false;
    int64_t usedBefore_ = 0;  // the running move's time before the last resume
    int64_t since_ = 0;       // when the running clock last began to count
};
