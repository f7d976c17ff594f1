// A plain alpha-beta opponent for the gauntlet, independent of the master:
// principal-variation search with iterative deepening, captures played
// out past the horizon, late moves searched shallower first, a
// transposition table of its own, and an evaluation of the base
// difference and the tuz alone. Its play is a yardstick: a master that
// only beats itself may still lose to a different kind of search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "match_player.h"

struct TAlphaBetaLimits {
    int64_t TimeMs = 100;  // a move's thinking time; 0 with MaxDepth: no clock
    int32_t MaxDepth = 0;  // the deepest iteration; 0: only the time limits it
};

// The player `alphabeta`: a table of `tableMegabytes`, cleared before
// every game.
std::unique_ptr<TMatchPlayer> MakeAlphaBetaPlayer(const TAlphaBetaLimits& limits,
                                                  std::size_t tableMegabytes);
