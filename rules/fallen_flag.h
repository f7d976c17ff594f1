// The end of a game on time: the player whose time is up loses, unless his
// opponent can no longer win whatever is played, and then it is a draw.
#pragma once

#include <cstdint>

#include "game_result.h"
#include "game_state.h"
#include "tables.h"

// Whether `player` may still gather more than half the balls: his base
// together with every ball left on the board (the balls not in a base;
// a tuz cell never keeps one) holds more than half. Under every way the
// game can end, the balls he can ever win are at most those.
inline bool CanStillWin(const TGameState& state, int32_t player) {
    return CanStillWin(state.Bases, player);
}

// The result when `flagged`'s time is up in `state`: 1 or 2 for the
// winner, 3 for a draw.
inline int32_t FallenFlagResult(const TGameState& state, int32_t flagged) {
    const int32_t opponent = OtherPlayer[flagged];
    return CanStillWin(state, opponent) ? opponent : 3;
}
