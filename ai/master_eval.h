// How the master rates a position where its look-ahead ends.
#pragma once

#include <cstdint>

#include "game_state.h"

// The terms of the evaluation, in hundredths of a ball. The defaults were
// fitted to self-play games (talvoro-tune) and won a sequential test
// against the hand-set ones (10 balls a tuz, half a ball a cell, no odd
// cells).
struct TEvalWeights {
    int32_t Base = 100;          // per ball of base lead
    int32_t HeldTuz = 1320;      // for holding a tuz while the opponent holds none
    int32_t NonEmptyCell = 147;  // per non-empty cell more than the opponent
    // Per ball more in the own row than in the opponent's. Off: the fit
    // gives it nothing once the cells are counted.
    int32_t RowBall = 0;
    // For holding a tuz, scaled by the share of the balls still on the
    // board: a tuz earns from the balls sown through it, and fewer are
    // left as the game goes on.
    int32_t TuzOnBoard = 0;
    // Per cell of odd count fewer than the opponent: one ball more makes
    // such a cell even, and the opponent's last ball takes it.
    int32_t OddCell = 57;
    // Per ball of the side to move's biggest capture (or claim) less the
    // opponent's, were it his turn: the threats on the board.
    int32_t Threat = 0;
    int32_t QuiescencePlies = 8;  // captures played out this far beyond the horizon
};

// What the evaluation weighs, counted from the side to move: each is the
// side to move's figure less the opponent's. The tuner fits the weights to
// the results of games; Evaluate is the sum of each count times its weight
// (TuzOnBoard's count is in tuz times balls, weighed per kTotalBalls).
struct TEvalFeatures {
    int32_t Base = 0;
    int32_t HeldTuz = 0;
    int32_t TuzOnBoard = 0;
    int32_t NonEmptyCell = 0;
    int32_t RowBall = 0;
    int32_t OddCell = 0;  // the opponent's odd cells less the side to move's
    int32_t Threat = 0;   // the biggest capture less the opponent's biggest
};

TEvalFeatures EvalFeatures(const TGameState& state);

// Scores of decided games: a won game is worth kWinScore less the half-moves
// from the root to its end, so the search prefers the quickest win and the
// slowest loss.
constexpr int32_t kWinScore = 1000000;
constexpr int32_t kWinThreshold = kWinScore - 10000;  // beyond this a score is a decided game
constexpr int32_t kInfinity = kWinScore + 1;          // beyond every score

// The value of the finished game `result` (StateGameResult: 1, 2, 3) for
// `player`, reached `ply` half-moves from the root.
int32_t DecidedScore(int32_t result, int32_t player, int32_t ply);

// The static value of `state` for its side to move.
int32_t Evaluate(const TGameState& state, const TEvalWeights& weights);

// The value at the horizon: Evaluate, or with QuiescencePlies the captures
// played out within alpha..beta (standing pat on the static value).
// `nodes` counts the positions visited beyond the horizon; `deepest`, when
// given, is raised to the deepest ply they reached.
int32_t HorizonValue(const TGameState& state, const TEvalWeights& weights, int32_t ply,
                     int32_t alpha, int32_t beta, int64_t& nodes, int32_t* deepest = nullptr);
