// A Monte Carlo tree search opponent for the gauntlet: UCT over a tree
// grown one node a playout, the playouts random games in which a capture,
// when there is one, is taken half the time. It judges a position by how
// often it is won, not by any count of balls, so its mistakes are unlike
// those of the searches that evaluate.
#pragma once

#include <cstdint>
#include <memory>

#include "match_player.h"

struct TMctsLimits {
    int64_t TimeMs = 100;  // a move's thinking time; 0 with Playouts: no clock
    int64_t Playouts = 0;  // playouts a move at most; 0: only the time limits it
};

// The player `mcts`, its playouts drawn from `seed`.
std::unique_ptr<TMatchPlayer> MakeMctsPlayer(const TMctsLimits& limits, uint32_t seed);
