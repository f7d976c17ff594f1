#include "game_analysis.h"

#include <algorithm>

#include "analysis_text.h"

namespace {

int32_t PlayedCell(const TMoveRecord& move) {
    return move.Balls > 0 ? move.StartNumber : 0;
}

}  // namespace

int32_t AnalysedMoveCount(const TGame& game, const TAnalysedGame& analysed) {
    const int32_t most = std::min<int32_t>(
        game.Moves(),
        static_cast<int32_t>(std::min(analysed.Moves.size(), analysed.Analysis.Moves.size())));
    int32_t count = 0;
    while (count < most) {
        const TMoveRecord& filed = game.History()[static_cast<size_t>(count) + 1];
        const TMoveRecord& move = analysed.Moves[static_cast<size_t>(count)];
        if (filed.Player != move.Player || filed.StartNumber != move.StartNumber) {
            break;
        }
        ++count;
    }
    return count;
}

void AddAnalysisComments(const TGame& game, const TAnalysedGame& analysed, TGameRecord& record) {
    const int32_t count = AnalysedMoveCount(game, analysed);
    const std::vector<TMoveRecord> moves = game.FiledMoves();
    // The record's moves alternate: where one player moved twice in a row,
    // it holds the other one's pass in between (RecordOf).
    int32_t expected = moves.empty() ? 1 : moves.front().Player;
    int32_t written = 0;
    for (int32_t i = 0; i < count; ++i) {
        const TMoveRecord& move = moves[static_cast<size_t>(i)];
        written += move.Player != expected ? 2 : 1;
        expected = OtherPlayer[move.Player];
        record.MoveComments.push_back(
            {written, AnalysisComment(analysed.Analysis.Moves[static_cast<size_t>(i)])});
    }
}

std::optional<TAnalysedGame> AnalysisInRecord(const TGameRecord& record, const TGame& game) {
    TAnalysedGame analysed;
    const std::vector<TMoveRecord> moves = game.FiledMoves();
    auto comment = record.MoveComments.begin();
    const int32_t end = game.EndedAfter() >= 0 ? game.EndedAfter() : game.Moves();
    for (int32_t i = 0; i < end; ++i) {
        while (comment != record.MoveComments.end() && comment->After < i + 1) {
            ++comment;
        }
        TMoveAnalysis move;
        if (comment == record.MoveComments.end() || comment->After != i + 1 ||
            !ReadAnalysisComment(comment->Text, PlayedCell(moves[static_cast<size_t>(i)]), move)) {
            break;
        }
        analysed.Moves.push_back(moves[static_cast<size_t>(i)]);
        analysed.Analysis.Moves.push_back(move);
    }
    if (analysed.Moves.empty()) {
        return std::nullopt;
    }
    return analysed;
}
