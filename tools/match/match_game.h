// One game of a match, from a balanced opening to its end, and how it
// ended: a result, or unfinished with the cycle that kept it going.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game_state.h"
#include "match_player.h"

struct TOpening {
    TGameState State;
    std::vector<int32_t> Moves;  // the random cells that led there
};

// `plies` random half-moves from the start, drawn again until the game
// still goes on and the bases differ by at most `maxLead`.
TOpening DrawOpening(std::mt19937& random, int32_t plies, int32_t maxLead);

struct TGameOutcome {
    int32_t Result = 0;  // 1 or 2 the winner, 3 a draw, 0 unfinished
    int32_t Plies = 0;
    bool ThreeTimes = false;  // unfinished by a position met three times
    std::string Cycle;        // the moves between the repetitions, "2:5 1:9 ..."
    TGameState Final;
};

// Plays from `opening`, `first` as player 1 and `second` as player 2,
// until the game ends, a position comes a third time or `maxPlies` have
// been played.
TGameOutcome PlayGame(const TOpening& opening, TMatchPlayer& first, TMatchPlayer& second,
                      int32_t maxPlies);

// One line: cells of both rows, bases, tuz and the side to move.
std::string DescribeState(const TGameState& state);
