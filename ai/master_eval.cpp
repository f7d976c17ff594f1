/*
 * Rates a position for its side to move in a negamax search. The static value is a weighted sum of
 * differences between the two sides, and the horizon value starts from it and plays captures out
 * by recursion until none improves the score or the ply budget ends. Positions are copied before a
 * move is played, so a caller's state is never changed. The feature counts repeat the static terms
 * without weights, so a term changed in one place must be changed in the other.
 */
#include "master_eval.h"

#include <algorithm>

#include "game_state.h"

namespace {

// Fail-soft negamax over capturing moves. The result is never below the static value, because the
// mover may decline every capture; pliesLeft falls by one per level and so bounds the recursion.
int32_t Quiesce(const TGameState& state, const TEvalWeights& weights, int32_t ply,
                int32_t pliesLeft, int32_t alpha, int32_t beta, int64_t& nodes, int32_t& deepest) {
    const int32_t standPat = Evaluate(state, weights);
    if (pliesLeft <= 0 || standPat >= beta) {
        return standPat;
    }
    int32_t best = standPat;
    // A capture must beat standing pat to count, so the static value also narrows the window
    // passed down.
    alpha = std::max(alpha, standPat);
    const int32_t mover = state.ToMove;
    const int32_t first = PlayerPit[mover][1];
    for (int32_t number = 1; number <= 9; ++number) {
        if (state.Cells[first + number - 1] == 0 || CaptureOf(state, number) == 0) {
            continue;
        }
        TGameState next = state;
        PlayStateMove(next, number);
        ++nodes;
        deepest = std::max(deepest, ply + 1);
        const int32_t result = StateGameResult(next);
        // DecidedScore already takes the mover's view and is not negated; the recursive value is
        // the opponent's, hence the sign change and the swapped window.
        const int32_t score = result != 0 ? DecidedScore(result, mover, ply + 1)
                                          : -Quiesce(next, weights, ply + 1, pliesLeft - 1, -beta,
                                                     -alpha, nodes, deepest);
        if (score > best) {
            best = score;
            alpha = std::max(alpha, score);
            if (alpha >= beta) {
                break;
            }
        }
    }
    return best;
}

// The most balls `player` could take with one move, were it his turn.
int32_t BiggestCapture(const TGameState& state, int32_t player) {
    TGameState turn = state;
    turn.ToMove = player;
    int32_t biggest = 0;
    for (int32_t number = 1; number <= kRowCells; ++number) {
        biggest = std::max(biggest, CaptureOf(turn, number));
    }
    return biggest;
}

}  // namespace

// Subtracting ply orders equal outcomes: a win at ply 3 scores 999997 and beats one at ply 5 with
// 999995, while a loss at ply 5 scores -999995 and beats one at ply 3.
int32_t DecidedScore(int32_t result, int32_t player, int32_t ply) {
    if (result == 3) {
        return 0;
    }
    return result == player ? kWinScore - ply : -(kWinScore - ply);
}

int32_t Evaluate(const TGameState& state, const TEvalWeights& weights) {
    const int32_t me = state.ToMove;
    const int32_t other = OtherPlayer[me];
    // 1, 0 or -1: when both sides hold a tuz, both tuz terms vanish.
    const int32_t tuzLead = (state.Tuz[me] != 0) - (state.Tuz[other] != 0);
    int32_t score = weights.Base * (state.Bases[me] - state.Bases[other]);
    score += weights.HeldTuz * tuzLead;
    if (tuzLead != 0 && weights.TuzOnBoard != 0) {
        const int32_t onBoard = kTotalBalls - state.Bases[1] - state.Bases[2];
        // Multiply before dividing: with weight 300 and half the balls on the board this gives
        // 150, whereas onBoard / kTotalBalls alone would truncate to 0.
        score += weights.TuzOnBoard * tuzLead * onBoard / kTotalBalls;
    }
    // The rows in one pass, as the lower player's lead: non-empty cells,
    // balls, and odd cells. Balls in the own row are the ones a side sows
    // when it likes; the opponent's are his to sow, and to feed into this
    // row.
    int32_t cellLead = 0;
    int32_t ballLead = 0;
    int32_t oddLead = 0;
    for (int32_t cell = 1; cell <= 9; ++cell) {
        const int32_t lower = state.Cells[cell];
        const int32_t upper = state.Cells[cell + 9];
        cellLead += (lower > 0) - (upper > 0);
        ballLead += lower - upper;
        // Reversed order, since odd cells count against their owner: lower 3 against upper 4 gives
        // -1.
        oddLead += (upper & 1) - (lower & 1);
    }
    const int32_t rows =
        weights.NonEmptyCell * cellLead + weights.RowBall * ballLead + weights.OddCell * oddLead;
    if (weights.Threat != 0) {
        score += weights.Threat * (BiggestCapture(state, me) - BiggestCapture(state, other));
    }
    // The row sums are player 1's lead, so they change sign when player 2 is to move.
    return score + (me == 1 ? rows : -rows);
}

TEvalFeatures EvalFeatures(const TGameState& state) {
    const int32_t me = state.ToMove;
    const int32_t other = OtherPlayer[me];
    const int32_t side = me == 1 ? 1 : -1;
    TEvalFeatures features;
    features.Base = state.Bases[me] - state.Bases[other];
    features.HeldTuz = (state.Tuz[me] != 0) - (state.Tuz[other] != 0);
    // Left undivided, so no fraction is lost here as it is in Evaluate.
    features.TuzOnBoard = features.HeldTuz * (kTotalBalls - state.Bases[1] - state.Bases[2]);
    for (int32_t cell = 1; cell <= 9; ++cell) {
        const int32_t lower = state.Cells[cell];
        const int32_t upper = state.Cells[cell + 9];
        features.NonEmptyCell += side * ((lower > 0) - (upper > 0));
        features.RowBall += side * (lower - upper);
        features.OddCell += side * ((upper & 1) - (lower & 1));
    }
    features.Threat = BiggestCapture(state, me) - BiggestCapture(state, other);
    return features;
}

int32_t HorizonValue(const TGameState& state, const TEvalWeights& weights, int32_t ply,
                     int32_t alpha, int32_t beta, int64_t& nodes, int32_t* deepest) {
    if (weights.QuiescencePlies <= 0) {
        return Evaluate(state, weights);
    }
    // Starts at ply, so a position without captures still reports its own depth.
    int32_t reached = ply;
    const int32_t value =
        Quiesce(state, weights, ply, weights.QuiescencePlies, alpha, beta, nodes, reached);
    if (deepest != nullptr) {
        *deepest = std::max(*deepest, reached);
    }
    return value;
}
