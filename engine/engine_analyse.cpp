#include "engine_analyse.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "analysis.h"
#include "endgame_tables.h"
#include "protocol_number.h"

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > begin) {
            words.push_back(line.substr(begin, i - begin));
        }
    }
    return words;
}

// The move that leads from `before` to `after`, as the mover played it.
TMoveRecord MoveBetween(const TGameState& before, const TGameState& after) {
    for (int32_t cell = 0; cell <= kRowCells; ++cell) {
        TGameState played = before;
        TMoveRecord record = PlayMove(played, before.ToMove, cell);
        played.ToMove = OtherPlayer[before.ToMove];
        if (played == after) {
            return record;
        }
    }
    return {};  // not reached: every position after the start follows from the one before
}

std::vector<TMoveRecord> GameMoves(const TEngineSession& session) {
    std::vector<TMoveRecord> moves;
    const std::vector<TGameState>& earlier = session.Earlier();
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        const TGameState& next = i + 1 < earlier.size() ? earlier[i + 1] : session.Position();
        moves.push_back(MoveBetween(earlier[i], next));
    }
    return moves;
}

}  // namespace

namespace {

// ` table win N`, ` table loss N`, ` table draw` for a position before the
// move that the endgame tables hold; nothing for any other.
std::string TableWords(const TGameAnalysis& analysis, std::size_t move) {
    if (move >= analysis.Tables.size() || !analysis.Tables[move]) {
        return {};
    }
    const TTableProbe& probe = *analysis.Tables[move];
    switch (probe.Outcome) {
        case ETableOutcome::Win:
            return " table win " + std::to_string(probe.Plies);
        case ETableOutcome::Loss:
            return " table loss " + std::to_string(probe.Plies);
        case ETableOutcome::Draw:
            break;
    }
    return " table draw";
}

}  // namespace

std::vector<std::string> Analyse(std::string_view line, const TEngineSession& session) {
    const std::vector<std::string_view> words = Words(line);
    const TEngineBounds& bounds = session.Bounds();
    TAnalysisLimits limits;
    const std::shared_ptr<const TEndgameTables> tables = session.Tables();
    limits.Tables = tables.get();
    // Each worker's master has the table and the threads the options set.
    limits.TableMegabytes = static_cast<int32_t>(session.TableMegabytes());
    limits.Threads = session.Threads();
    limits.Rules = session.Position().Rules;
    const bool timed = words.size() == 3 && words[1] == "movetime";
    if (words.size() != 3 || (!timed && words[1] != "depth")) {
        return {"error analyse needs movetime <ms> or depth <n>"};
    }
    const std::optional<int64_t> number = timed ? NumberIn(words[2], 1, bounds.MaxMoveTimeMs)
                                                : NumberIn(words[2], 1, bounds.MaxDepth);
    if (!number) {
        return {"error analyse " + std::string(words[1]) + ": expected 1.." +
                std::to_string(timed ? bounds.MaxMoveTimeMs : bounds.MaxDepth)};
    }
    if (timed) {
        limits.TimeMs = *number;
    } else {
        limits.Depth = static_cast<int32_t>(*number);
    }
    const std::vector<TMoveRecord> moves = GameMoves(session);
    if (moves.empty()) {
        return {"error analyse: no moves; set them with position ... moves"};
    }
    const std::optional<TGameAnalysis> analysis = AnalyseGame(moves, limits);
    if (!analysis) {
        return {"error analyse: the analysis could not finish"};
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < analysis->Moves.size(); ++i) {
        const TMoveAnalysis& move = analysis->Moves[i];
        const std::string mark = MarkText(move.Mark);
        lines.push_back("move " + std::to_string(i + 1) + " " +
                        (moves[i].Player == 1 ? "white" : "black") + " cell " +
                        std::to_string(moves[i].Balls > 0 ? moves[i].StartNumber : 0) + " best " +
                        std::to_string(move.Best) + " before " + std::to_string(move.Before) +
                        " after " + std::to_string(move.After) + " mark " +
                        (mark.empty() ? "-" : mark) + TableWords(*analysis, i));
    }
    return lines;
}
