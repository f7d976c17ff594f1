// How the window writes the analysis's scores and moves: balls with one
// decimal (a comma in Russian and Kazakh, a point in English), from the
// lower row's side, and the row's tool tip, in the language spoken.
#pragma once

#include <QString>
#include <cstdint>

#include "analysis.h"

// A score from the side of `mover` (1 or 2) turned to player 1's, the
// lower row's, as the graph and the list show it.
inline int32_t ForPlayerOne(int32_t score, int32_t mover) {
    return mover == 1 ? score : -score;
}

// "+1,5", "−12,0", "0,0"; a decided game "+∞" or "−∞".
QString ScoreLabel(int32_t score);
// The same in whole balls, for the list's narrow column: "+2", "−42", "0".
QString BallsLabel(int32_t score);

// What the analysis says of a move, for its row's tool tip: the scores
// before and after it from the mover's side, what it lost, and the
// master's move there.
QString MoveAnalysisLabel(const TMoveAnalysis& move, int32_t played);
