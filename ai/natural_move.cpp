#include "natural_move.h"

#include <algorithm>

#include "game_state.h"
#include "master_eval.h"

namespace {

// How many positions pass between two questions whether to stop.
constexpr int32_t kPositionsBetweenChecks = 1024;

struct TLookAhead {
    const std::function<bool()>& Stopped;
    int32_t Countdown = kPositionsBetweenChecks;
    bool Aborted = false;

    bool Stop() {
        if (!Aborted && Stopped && --Countdown <= 0) {
            Countdown = kPositionsBetweenChecks;
            Aborted = Stopped();
        }
        return Aborted;
    }
};

int32_t BaseLead(const TGameState& state) {
    return state.Bases[state.ToMove] - state.Bases[OtherPlayer[state.ToMove]];
}

int32_t Value(const TGameState& state, int32_t depth, int32_t alpha, int32_t beta, int32_t ply,
              TLookAhead& look) {
    if (look.Stop()) {
        return 0;
    }
    if (depth <= 0) {
        return BaseLead(state);
    }
    const int32_t mover = state.ToMove;
    const int32_t first = PlayerPit[mover][1];
    int32_t best = -kInfinity;
    bool moved = false;
    for (int32_t number = 1; number <= 9 && alpha < beta; ++number) {
        if (state.Cells[first + number - 1] == 0) {
            continue;
        }
        moved = true;
        TGameState next = state;
        PlayStateMove(next, number);
        const int32_t result = StateGameResult(next);
        const int32_t score = result != 0 ? DecidedScore(result, mover, ply + 1)
                                          : -Value(next, depth - 1, -beta, -alpha, ply + 1, look);
        best = std::max(best, score);
        alpha = std::max(alpha, score);
    }
    if (!moved) {
        TGameState next = state;
        next.ToMove = OtherPlayer[mover];
        return -Value(next, depth - 1, -beta, -alpha, ply + 1, look);
    }
    return best;
}

}  // namespace

int32_t NaturalMove(const TGameState& state, int32_t depth, const std::function<bool()>& stopped) {
    TLookAhead look{stopped};
    const int32_t mover = state.ToMove;
    const int32_t first = PlayerPit[mover][1];
    int32_t chosen = 0;
    int32_t best = -kInfinity;
    for (int32_t number = 1; number <= 9; ++number) {
        if (state.Cells[first + number - 1] == 0) {
            continue;
        }
        TGameState next = state;
        PlayStateMove(next, number);
        const int32_t result = StateGameResult(next);
        // Searched against best + 1: an equal move keeps the lower number.
        const int32_t score = result != 0 ? DecidedScore(result, mover, 1)
                                          : -Value(next, depth - 1, -kInfinity, -best, 1, look);
        if (look.Aborted) {
            return 0;
        }
        if (score > best) {
            best = score;
            chosen = number;
        }
    }
    return chosen;
}
