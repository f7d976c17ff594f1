// The analysis of a move as a record writes it: a comment after the move,
// which other readers show as an ordinary comment.
//
//   {?? [%eval 1.50 -12.00] [%best 7]}
//
// The mark when there is one; `%eval` the score before and after the move
// in balls from the mover's side, or `#N` / `#-N` for a game won / lost in
// N half-moves; `%best` the master's move in the position before it, 0
// when the mover had to pass. The mark is worked out again on reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis.h"

// "1.50", "-12.00", "#7", "#-7".
std::string ScoreText(int32_t score);

// The comment's text, without its braces.
std::string AnalysisComment(const TMoveAnalysis& move);

// The analysis in `comment` (any other text around it is left alone) of
// the move that played `played` (0 for a pass); false when it holds none.
bool ReadAnalysisComment(std::string_view comment, int32_t played, TMoveAnalysis& move);
