// The game clocks of a match: a time for the whole game and an increment
// after each move, the same for both players, as `--tc 5+3` gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game_state.h"

struct TTimeControl {
    int64_t BaseMs = 0;       // each player's time for the game; 0 for no clock
    int64_t IncrementMs = 0;  // added to the mover's clock after each move

    bool On() const { return BaseMs > 0; }
};

// "60+1" (60 minutes, 1 second a move), "5+3", "0.5+0.1", "10s+0.1" (a
// base in seconds), "40s" or "5" (no increment). Nothing else: no sign, no
// spaces, a positive base of at most 24 hours, an increment of at most an
// hour.
std::optional<TTimeControl> ParseTimeControl(const std::string& text);
// The same as ParseTimeControl reads it back, e.g. "5+3" or "10s+0.1".
std::string DescribeTimeControl(const TTimeControl& control);

// Both players' clocks through one game.
class TGameClocks {
public:
    explicit TGameClocks(const TTimeControl& control);

    // Milliseconds on `player`'s (1 or 2) clock now.
    int64_t RemainingMs(int32_t player) const { return remaining_[player]; }
    int64_t IncrementMs() const { return control_.IncrementMs; }
    // Charges `player` for a move that took `usedMs`. False when that
    // took more than his clock held: his flag fell, and the clock stays
    // below zero; otherwise the increment is added.
    bool Charge(int32_t player, double usedMs);
    // All the time `player` was given so far: the base and his increments.
    int64_t GivenMs(int32_t player) const { return given_[player]; }
    // All the time he used so far.
    double UsedMs(int32_t player) const { return used_[player]; }

private:
    TTimeControl control_;
    int64_t remaining_[3] = {};
    int64_t given_[3] = {};
    double used_[3] = {};
};

// The result when `player`'s flag falls in `state`: the opponent wins,
// unless he can no longer win by the balls left; then it is a draw (3).
int32_t ResultOnTime(const TGameState& state, int32_t player);
