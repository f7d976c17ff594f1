#include "book_builder.h"

#include <set>

namespace {

bool StopAsked(const TBookBuildOptions& options) {
    return options.Stop != nullptr && options.Stop->load();
}

// The positions the moves to follow lead to, each once, in the order met.
void AddChildren(const TGameState& state, const std::vector<int32_t>& moves,
                 std::set<TBookKey>& seen, std::vector<TGameState>& next) {
    for (const int32_t move : moves) {
        TGameState child = state;
        PlayStateMove(child, move);
        if (StateGameResult(child) == 0 && !PlayableCells(child).empty() &&
            seen.insert(BookKey(child)).second) {
            next.push_back(child);
        }
    }
}

}  // namespace

bool BuildBook(const TBookBuildOptions& options, const TBookSearch& search, TOpeningBook& book) {
    std::vector<TGameState> level = {TGameState::Start(options.Rules)};
    TBookProgress progress;
    for (int32_t ply = 0; ply < options.Depth && !level.empty(); ++ply) {
        std::set<TBookKey> seen;
        std::vector<TGameState> next;
        progress.Ply = ply;
        progress.Positions = static_cast<int32_t>(level.size());
        progress.Done = 0;
        for (const TGameState& state : level) {
            if (!book.Holds(state)) {
                const std::vector<int32_t> moves = search(state);
                if (StopAsked(options) || moves.empty() || !book.Set(state, moves)) {
                    return false;
                }
                ++progress.Searched;
                if (options.OnSearched) {
                    options.OnSearched(book);
                }
            }
            AddChildren(state, ply < options.WidePlies ? PlayableCells(state) : book.Moves(state),
                        seen, next);
            ++progress.Done;
            if (options.OnProgress) {
                options.OnProgress(progress);
            }
        }
        book.SetDepth(std::max(book.Depth(), ply + 1));
        level = std::move(next);
    }
    return true;
}

std::vector<int32_t> MovesWithinMargin(const std::vector<TScoredMove>& lines, int32_t margin) {
    std::vector<int32_t> moves;
    for (const TScoredMove& line : lines) {
        if (moves.empty() || line.Score >= lines.front().Score - margin) {
            moves.push_back(line.Move);
        }
    }
    return moves;
}
