#include "state_move.h"

namespace {

constexpr int32_t kHalfOfAllBalls = 81;

// The cell `steps` places after `cell` in sowing order, for steps 0..18.
inline int32_t Advance(int32_t cell, int32_t steps) {
    const int32_t to = cell + steps;
    return to > 18 ? to - 18 : to;
}

// A tuz never keeps a ball: whatever the sowing left there goes on to its
// claimant's base, as the board does ball by ball.
inline void EmptyTuzIntoBase(TGameState& state, int32_t player) {
    const int32_t cell = StateTuzCell(state, player);
    if (cell != 0) {
        state.Bases[player] += state.Cells[cell];
        state.Cells[cell] = 0;
    }
}

// Sows `balls` (two or more) from `start`: the first ball goes back into
// the start cell, the rest one by one onwards, whole laps at a time.
// Returns the cell of the last ball.
int32_t SowMany(TGameState& state, int32_t start, int32_t balls) {
    const int32_t onwards = balls - 1;
    const int32_t laps = onwards / 18;
    const int32_t rest = onwards % 18;
    state.Cells[start] = 1;
    if (laps > 0) {
        for (int32_t cell = 1; cell <= 18; ++cell) {
            state.Cells[cell] += laps;
        }
    }
    int32_t cell = start;
    for (int32_t i = 0; i < rest; ++i) {
        cell = cell == 18 ? 1 : cell + 1;
        ++state.Cells[cell];
    }
    return rest == 0 ? start : Advance(start, rest);
}

// The end of a move in the opponent's row: an even count is captured, a
// three may become the mover's tuz.
int32_t SettleLast(TGameState& state, int32_t mover, int32_t last) {
    const int32_t count = state.Cells[last];
    if (count > 0 && count % 2 == 0) {
        state.Bases[mover] += count;
        state.Cells[last] = 0;
        return count;
    }
    const int32_t owner = 3 - mover;
    const int32_t number = last <= 9 ? last : last - 9;
    if (count == 3 && state.Tuz[mover] == 0 && number != 9 && number != state.Tuz[owner]) {
        state.Bases[mover] += 3;
        state.Tuz[mover] = number;
        state.Cells[last] = 0;
        return 3;
    }
    return 0;
}

}  // namespace

TStateMoveEffect PlayStateMove(TGameState& state, int32_t number) {
    TStateMoveEffect effect;
    const int32_t mover = state.ToMove;
    state.ToMove = 3 - mover;
    if (number < 1 || number > 9) {
        return effect;
    }
    const int32_t start = mover == 1 ? number : number + 9;
    const int32_t balls = state.Cells[start];
    if (balls <= 0) {
        return effect;
    }
    int32_t last = 0;
    if (balls == 1) {
        state.Cells[start] = 0;
        last = Advance(start, 1);
        ++state.Cells[last];
    } else {
        last = SowMany(state, start, balls);
    }
    EmptyTuzIntoBase(state, 1);
    EmptyTuzIntoBase(state, 2);
    effect.Balls = balls;
    effect.LastCell = last;
    const bool inOwnRow = (last <= 9) == (mover == 1);
    if (!inOwnRow) {
        effect.Captured = SettleLast(state, mover, last);
    }
    return effect;
}

int32_t StateGameResult(const TGameState& state) {
    if (state.Bases[1] < kHalfOfAllBalls && state.Bases[2] < kHalfOfAllBalls) {
        return 0;  // the usual case, decided without counting the rows
    }
    // The board's own order of tests: a later one overrides an earlier one.
    int32_t result = 0;
    if (state.Bases[1] > kHalfOfAllBalls) {
        result = 1;
    }
    if (state.Bases[2] > kHalfOfAllBalls) {
        result = 2;
    }
    if (state.Bases[2] == kHalfOfAllBalls && NonEmptyCells(state, 1) == 0) {
        result = 3;
    }
    if (state.Bases[1] == kHalfOfAllBalls && NonEmptyCells(state, 2) == 0) {
        result = 3;
    }
    return result;
}
