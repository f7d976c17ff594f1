// One game of a match, from an opening to its end, and how it ended: a
// result, or unfinished with the cycle that kept it going; and how long
// each move took against its budget.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game_state.h"
#include "match_clock.h"
#include "match_player.h"

struct TOpening {
    TGameState State;
    std::vector<int32_t> Moves;  // the cells from the start that led there
};

// `plies` random half-moves from the start, drawn again until the game
// still goes on and the bases differ by at most `maxLead`.
TOpening DrawOpening(std::mt19937& random, int32_t plies, int32_t maxLead);

// One move's thinking against its budget.
struct TMoveTime {
    int32_t Player = 0;    // 1 or 2, the side that moved
    int64_t BudgetMs = 0;  // the mover's time a move
    double UsedMs = 0;     // from the question to the answer, on the wall clock
    bool Forced = false;   // one legal move, or a decided game in the mover's score
    int32_t Depth = 0;     // the depth the mover's search finished, 0 when not told
    int64_t Nodes = 0;     // the positions it looked at, 0 when not told
};

struct TGameOutcome {
    int32_t Result = 0;  // 1 or 2 the winner, 3 a draw, 0 unfinished
    int32_t Plies = 0;
    bool ThreeTimes = false;  // unfinished by a position met three times
    std::string Cycle;        // the moves between the repetitions, "2:5 1:9 ..."
    TGameState Final;
    std::vector<TMoveTime> Times;       // the timed players' moves
    std::vector<TGameState> Positions;  // every position a player chose a move in
    // On a clock: the player whose flag fell (0 for none; the result then
    // says whether it lost him the game or only drew it), and of each
    // player the time used over the time given, and the least time left
    // on his clock at the end of a move, before its increment.
    int32_t FlagFell = 0;
    double ClockShare[3] = {};
    int64_t LeastLeftMs[3] = {};
};

// Plays from `opening`, `first` as player 1 and `second` as player 2,
// until the game ends, a position comes a third time or `maxPlies` have
// been played. With a time control both play on clocks, and a fallen flag
// ends the game (ResultOnTime).
TGameOutcome PlayGame(const TOpening& opening, TMatchPlayer& first, TMatchPlayer& second,
                      int32_t maxPlies, const TTimeControl& control = {});

// One line: cells of both rows, bases, tuz and the side to move.
std::string DescribeState(const TGameState& state);
