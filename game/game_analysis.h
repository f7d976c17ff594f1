// The analysis that goes with a game: made for the moves the game had then,
// it holds for as many of them as the game still begins with. It is
// written into the game's record as comments after the moves and read back
// from them (ai/analysis_text.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis.h"
#include "game.h"
#include "game_record.h"

struct TAnalysedGame {
    std::vector<TMoveRecord> Moves;  // the moves analysed, each with its mover
    TGameAnalysis Analysis;          // an entry a move, up to the end by the rules
};

// How many of the game's first moves the analysis judges: the moves the
// game shares with the analysed ones from the start, up to the last one
// analysed.
int32_t AnalysedMoveCount(const TGame& game, const TAnalysedGame& analysed);

// Writes the analysis of those moves as comments after them into
// `record`, the game's record (RecordOf).
void AddAnalysisComments(const TGame& game, const TAnalysedGame& analysed, TGameRecord& record);

// The analysis the comments of `record` hold for `game`, the game loaded
// from it: of its moves from the first on, as long as each has one.
// Nothing when the first move has none.
std::optional<TAnalysedGame> AnalysisInRecord(const TGameRecord& record, const TGame& game);
