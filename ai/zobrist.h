// Zobrist keys of a TGameState: the master's transposition table and its
// repetition test both identify positions by them.
#pragma once

#include <cstdint>

#include "game_state.h"

// A 64-bit key over the 18 counts, both bases, both tuz, the side to move
// and the rules. Counts outside 0..162 are folded into range; sound positions never
// have them. The key table is built once, on first use, and only read.
uint64_t ZobristKey(const TGameState& state);
