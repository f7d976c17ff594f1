#include "opponent_alphabeta.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "master_eval.h"

namespace {

using TAbClock = std::chrono::steady_clock;

// Its own keys, so that nothing of the master's table is shared: one
// random word for every count of every cell and base, for each tuz and
// for the side to move, from a fixed splitmix64 sequence.
class TAbKeys {
public:
    TAbKeys() {
        uint64_t seed = 0x5eedab0a1bULL;
        for (auto& row : Counts_) {
            for (uint64_t& key : row) {
                key = Next(seed);
            }
        }
        for (auto& row : Tuz_) {
            for (uint64_t& key : row) {
                key = Next(seed);
            }
        }
        Side_ = Next(seed);
    }

    uint64_t Of(const TGameState& state) const {
        uint64_t key = state.ToMove == 2 ? Side_ : 0;
        for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
            key ^= Counts_[cell][Fold(state.Cells[cell])];
        }
        for (int32_t player = 1; player <= 2; ++player) {
            key ^= Counts_[kBoardCells + player][Fold(state.Bases[player])];
            key ^= Tuz_[player][static_cast<std::size_t>(std::clamp(state.Tuz[player], 0, 9))];
        }
        return key;
    }

private:
    static std::size_t Fold(int32_t count) {
        return static_cast<std::size_t>(std::clamp(count, 0, kTotalBalls));
    }
    static uint64_t Next(uint64_t& state) {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Cells 1..18, then the bases of players 1 and 2.
    std::array<std::array<uint64_t, kTotalBalls + 1>, kBoardCells + 3> Counts_{};
    std::array<std::array<uint64_t, 10>, 3> Tuz_{};
    uint64_t Side_ = 0;
};

const TAbKeys& AbKeys() {
    static const TAbKeys keys;
    return keys;
}

enum class EAbBound : uint8_t { Exact, Lower, Upper };

struct TAbEntry {
    uint64_t Key = 0;
    int32_t Score = 0;
    int16_t Depth = -1;
    EAbBound Bound = EAbBound::Exact;
    uint8_t Move = 0;
};

// Worth of a held tuz, hundredths of a ball: it goes on gathering balls
// for the rest of the game, about a dozen when it is taken early (4 balls
// lost nearly every game to the master at 50 ms a move; 12 to 15 lost
// fewer).
constexpr int32_t kAbTuzWorth = 1200;
constexpr int32_t kAbMaxPly = 128;
// Captures played out at most this far past the horizon.
constexpr int32_t kAbQuiescencePlies = 8;
// Nodes between two looks at the clock: a few hundredths of a millisecond.
constexpr int64_t kAbNodesBetweenChecks = 256;
// Iterations from this depth on search a window round the last score
// first, half a ball either side, widened fourfold when the score falls
// outside.
constexpr int32_t kAbFirstAspirationDepth = 5;
constexpr int32_t kAbAspirationWindow = 50;
// An iteration takes at least this many times the last one: the guess of
// the next one's time before two have been timed, and its floor after.
constexpr double kAbLeastGrowth = 1.5;
constexpr double kAbMostGrowth = 8;
constexpr int32_t kAbInfinity = kWinScore + 1;

// The mover's lead in hundredths of a ball, a tuz counted at its worth.
int32_t AbEvaluate(const TGameState& state) {
    const int32_t me = state.ToMove;
    const int32_t other = 3 - me;
    const int32_t tuz = (state.Tuz[me] != 0 ? 1 : 0) - (state.Tuz[other] != 0 ? 1 : 0);
    return 100 * (state.Bases[me] - state.Bases[other]) + kAbTuzWorth * tuz;
}

// The value of a finished game for the side to move, nearer wins first.
int32_t AbResultScore(const TGameState& state, int32_t result, int32_t ply) {
    if (result == 3) {
        return 0;
    }
    return result == state.ToMove ? kWinScore - ply : -kWinScore + ply;
}

// A cell of the side to move with what sowing it takes and where it is
// tried; the moves of a node are at most a row's nine.
struct TAbMove {
    int32_t Cell = 0;
    int32_t Taken = 0;  // balls its capture or claim brings, 0 for a quiet move
    int32_t Rank = 0;   // higher first
};

struct TAbMoves {
    std::array<TAbMove, kRowCells> List{};
    int32_t Count = 0;
};

// The side to move's sowable cells, each with its capture worked out once.
TAbMoves AbMovesOf(const TGameState& state, bool capturesOnly) {
    TAbMoves moves;
    for (int32_t number = 1; number <= kRowCells; ++number) {
        if (state.Cells[PlayerPit[state.ToMove][number]] <= 0) {
            continue;
        }
        const int32_t taken = CaptureOf(state, number);
        if (capturesOnly && taken == 0) {
            continue;
        }
        moves.List[static_cast<std::size_t>(moves.Count++)] = {number, taken, 0};
    }
    return moves;
}

// The best ranked of the moves from `from` on brought to `from`: a
// selection as the search goes, since a cut-off often comes on the first.
void AbPickNext(TAbMoves& moves, int32_t from) {
    int32_t best = from;
    for (int32_t i = from + 1; i < moves.Count; ++i) {
        if (moves.List[static_cast<std::size_t>(i)].Rank >
            moves.List[static_cast<std::size_t>(best)].Rank) {
            best = i;
        }
    }
    std::swap(moves.List[static_cast<std::size_t>(from)],
              moves.List[static_cast<std::size_t>(best)]);
}

// The next iteration's time, guessed from how much the last one took over
// the one before it.
double AbNextIterationMs(double lastMs, double beforeMs) {
    const double growth = beforeMs > 0 ? lastMs / beforeMs : kAbLeastGrowth;
    return lastMs * std::clamp(growth, kAbLeastGrowth, kAbMostGrowth);
}

class TAlphaBeta {
public:
    explicit TAlphaBeta(std::size_t tableMegabytes) {
        std::size_t entries = 2;
        while (entries * 2 * sizeof(TAbEntry) <= tableMegabytes * 1024 * 1024) {
            entries *= 2;
        }
        table_.resize(entries);
    }

    void Clear() {
        std::fill(table_.begin(), table_.end(), TAbEntry{});
        history_ = {};
        killers_ = {};
    }

    // The best cell found within the limits, 0 when the side to move must
    // pass; `score` gets its score for the mover.
    int32_t Choose(const TGameState& state, const TAlphaBetaLimits& limits, int32_t& score,
                   int32_t& reached, int64_t& nodes) {
        const TAbMoves moves = AbMovesOf(state, false);
        score = AbEvaluate(state);
        reached = 0;
        nodes_ = 0;
        nodes = 0;
        if (moves.Count <= 1) {
            return moves.Count == 0 ? 0 : moves.List[0].Cell;
        }
        for (auto& row : history_) {
            for (int32_t& count : row) {
                count /= 4;  // the last move's cut-offs still count, older ones fade
            }
        }
        killers_ = {};
        started_ = TAbClock::now();
        timed_ = limits.TimeMs > 0;
        deadline_ = started_ + std::chrono::milliseconds(limits.TimeMs);
        stopped_ = false;
        int32_t best = moves.List[0].Cell;
        const int32_t maxDepth = limits.MaxDepth > 0 ? limits.MaxDepth : kAbMaxPly - 1;
        const uint64_t key = AbKeys().Of(state);
        double doneMs = 0;    // when the last iteration ended
        double lastMs = 0;    // how long it took
        double beforeMs = 0;  // and the one before it
        for (int32_t depth = 1; depth <= maxDepth; ++depth) {
            rootBest_ = 0;
            const int32_t found = Iterate(state, key, depth, score);
            if (stopped_) {
                // A move that beat the last iteration's choice in full
                // before the clock ran out is the better founded.
                if (rootBest_ != 0) {
                    best = rootBest_;
                }
                break;
            }
            best = rootBest_ != 0 ? rootBest_ : best;
            score = found;
            reached = depth;
            const double elapsedMs = ElapsedMs();
            beforeMs = lastMs;
            lastMs = elapsedMs - doneMs;
            doneMs = elapsedMs;
            if (std::abs(found) > kWinThreshold) {
                break;  // decided: deeper looks change nothing
            }
            if (timed_ && elapsedMs + AbNextIterationMs(lastMs, beforeMs) >
                              static_cast<double>(limits.TimeMs)) {
                break;  // the next iteration would not finish
            }
        }
        nodes = nodes_;
        return best;
    }

private:
    double ElapsedMs() const {
        return std::chrono::duration<double, std::milli>(TAbClock::now() - started_).count();
    }

    // One iteration, in a window round the last score once the search is
    // deep enough for the score to settle.
    int32_t Iterate(const TGameState& state, uint64_t key, int32_t depth, int32_t guess) {
        if (depth < kAbFirstAspirationDepth || std::abs(guess) > kWinThreshold) {
            return Search(state, key, depth, -kAbInfinity, kAbInfinity, 0);
        }
        int32_t below = kAbAspirationWindow;
        int32_t above = kAbAspirationWindow;
        for (;;) {
            const int32_t alpha = below > kWinThreshold ? -kAbInfinity : guess - below;
            const int32_t beta = above > kWinThreshold ? kAbInfinity : guess + above;
            const int32_t found = Search(state, key, depth, alpha, beta, 0);
            if (stopped_) {
                return found;
            }
            if (found <= alpha && alpha > -kAbInfinity) {
                below *= 4;
            } else if (found >= beta && beta < kAbInfinity) {
                above *= 4;
            } else {
                return found;
            }
        }
    }

    bool OutOfTime() {
        if (timed_ && (nodes_ % kAbNodesBetweenChecks) == 0 && TAbClock::now() >= deadline_) {
            stopped_ = true;
        }
        return stopped_;
    }

    // Two entries a slot: the first kept for the deeper search, the second
    // always replaced.
    TAbEntry* Find(uint64_t key) {
        TAbEntry* slot = &table_[key & (table_.size() - 2)];
        return slot[0].Key == key ? &slot[0] : slot[1].Key == key ? &slot[1] : nullptr;
    }
    void Store(uint64_t key, int32_t score, int32_t depth, EAbBound bound, int32_t move) {
        TAbEntry* slot = &table_[key & (table_.size() - 2)];
        TAbEntry& into = slot[0].Key == key || depth >= slot[0].Depth ? slot[0] : slot[1];
        into = {key, score, static_cast<int16_t>(depth), bound, static_cast<uint8_t>(move)};
    }

    // Won games are stored as plies from the node, read back from the root.
    static int32_t ToTable(int32_t score, int32_t ply) {
        return score > kWinThreshold ? score + ply : score < -kWinThreshold ? score - ply : score;
    }
    static int32_t FromTable(int32_t score, int32_t ply) {
        return score > kWinThreshold ? score - ply : score < -kWinThreshold ? score + ply : score;
    }

    // The table's move first, then the biggest captures, this ply's two
    // killers, and the quiet moves that cut off most often before.
    void Rank(const TGameState& state, TAbMoves& moves, int32_t first, int32_t ply) const {
        const auto& history = history_[static_cast<std::size_t>(state.ToMove)];
        const auto& killers = killers_[static_cast<std::size_t>(ply)];
        for (int32_t i = 0; i < moves.Count; ++i) {
            TAbMove& move = moves.List[static_cast<std::size_t>(i)];
            move.Rank = move.Cell == first        ? 1 << 30
                        : move.Taken > 0          ? (1 << 28) + move.Taken
                        : move.Cell == killers[0] ? (1 << 27) + 1
                        : move.Cell == killers[1] ? 1 << 27
                                                  : history[static_cast<std::size_t>(move.Cell)];
        }
    }

    void NoteCutoff(const TGameState& state, int32_t cell, int32_t depth, int32_t ply) {
        int32_t& count =
            history_[static_cast<std::size_t>(state.ToMove)][static_cast<std::size_t>(cell)];
        count = std::min(count + depth * depth, 1 << 26);
        auto& killers = killers_[static_cast<std::size_t>(ply)];
        if (killers[0] != cell) {
            killers[1] = killers[0];
            killers[0] = cell;
        }
    }

    // Late quiet moves are seldom best: a shallower null-window look
    // first, searched in full only when it surprises. Neither the table's
    // move nor the captures nor the killers, and only away from the horizon.
    static int32_t Reduction(int32_t depth, int32_t index, int32_t rank) {
        if (depth < 3 || index < 3 || rank >= 1 << 27) {
            return 0;
        }
        return depth >= 6 && index >= 5 ? 2 : 1;
    }

    int32_t Search(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha,
                   int32_t beta, int32_t ply) {
        if (const int32_t result = StateGameResult(state); result != 0) {
            return AbResultScore(state, result, ply);
        }
        if (depth <= 0 || ply >= kAbMaxPly) {
            return Quiesce(state, alpha, beta, ply, kAbQuiescencePlies);
        }
        ++nodes_;
        if (OutOfTime()) {
            return 0;
        }
        const bool pvNode = beta - alpha > 1;
        int32_t first = 0;
        if (const TAbEntry* entry = Find(key); entry != nullptr) {
            first = entry->Move;
            const int32_t stored = FromTable(entry->Score, ply);
            if (!pvNode && ply > 0 && entry->Depth >= depth &&
                (entry->Bound == EAbBound::Exact ||
                 (entry->Bound == EAbBound::Lower && stored >= beta) ||
                 (entry->Bound == EAbBound::Upper && stored <= alpha))) {
                return stored;
            }
        }
        TAbMoves moves = AbMovesOf(state, false);
        if (moves.Count == 0) {
            TGameState after = state;
            PlayStateMove(after, 0);  // a pass
            return -Search(after, AbKeys().Of(after), depth - 1, -beta, -alpha, ply + 1);
        }
        Rank(state, moves, first, ply);
        const int32_t original = alpha;
        int32_t best = -kAbInfinity;
        int32_t bestMove = 0;
        for (int32_t i = 0; i < moves.Count; ++i) {
            AbPickNext(moves, i);
            const TAbMove& move = moves.List[static_cast<std::size_t>(i)];
            TGameState after = state;
            PlayStateMove(after, move.Cell);
            const uint64_t afterKey = AbKeys().Of(after);
            int32_t score = 0;
            if (i == 0) {
                score = -Search(after, afterKey, depth - 1, -beta, -alpha, ply + 1);
            } else {
                const int32_t reduction = Reduction(depth, i, move.Rank);
                score =
                    -Search(after, afterKey, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1);
                if (score > alpha && reduction > 0) {
                    score = -Search(after, afterKey, depth - 1, -alpha - 1, -alpha, ply + 1);
                }
                if (score > alpha && score < beta) {
                    score = -Search(after, afterKey, depth - 1, -beta, -alpha, ply + 1);
                }
            }
            if (stopped_) {
                return 0;
            }
            if (score > best) {
                best = score;
                bestMove = move.Cell;
                if (ply == 0 && (i == 0 || score > alpha)) {
                    rootBest_ = move.Cell;  // searched in full, and the best so far
                }
            }
            alpha = std::max(alpha, score);
            if (alpha >= beta) {
                if (move.Taken == 0) {
                    NoteCutoff(state, move.Cell, depth, ply);
                }
                break;
            }
        }
        const EAbBound bound = best >= beta       ? EAbBound::Lower
                               : best <= original ? EAbBound::Upper
                                                  : EAbBound::Exact;
        Store(key, ToTable(best, ply), depth, bound, bestMove);
        return best;
    }

    // Only captures and claims, until the position is quiet or `left` runs out.
    int32_t Quiesce(const TGameState& state, int32_t alpha, int32_t beta, int32_t ply,
                    int32_t left) {
        if (const int32_t result = StateGameResult(state); result != 0) {
            return AbResultScore(state, result, ply);
        }
        ++nodes_;
        const int32_t standing = AbEvaluate(state);
        if (standing >= beta || left == 0 || OutOfTime()) {
            return standing;
        }
        alpha = std::max(alpha, standing);
        TAbMoves moves = AbMovesOf(state, true);
        for (int32_t i = 0; i < moves.Count; ++i) {
            moves.List[static_cast<std::size_t>(i)].Rank =
                moves.List[static_cast<std::size_t>(i)].Taken;
        }
        int32_t best = standing;
        for (int32_t i = 0; i < moves.Count; ++i) {
            AbPickNext(moves, i);
            TGameState after = state;
            PlayStateMove(after, moves.List[static_cast<std::size_t>(i)].Cell);
            const int32_t score = -Quiesce(after, -beta, -alpha, ply + 1, left - 1);
            if (stopped_) {
                return 0;
            }
            best = std::max(best, score);
            alpha = std::max(alpha, score);
            if (alpha >= beta) {
                break;
            }
        }
        return best;
    }

    std::vector<TAbEntry> table_;
    // By player and cell: how much the quiet move cut off, weighted by depth.
    std::array<std::array<int32_t, kRowCells + 1>, 3> history_{};
    // By ply: the last two quiet moves that cut off there.
    std::array<std::array<int32_t, 2>, kAbMaxPly + 1> killers_{};
    TAbClock::time_point started_{};
    TAbClock::time_point deadline_{};
    bool timed_ = false;
    bool stopped_ = false;
    int64_t nodes_ = 0;
    int32_t rootBest_ = 0;  // this iteration's best root move searched in full, 0 before one
};

class TAlphaBetaPlayer final : public TMatchPlayer {
public:
    TAlphaBetaPlayer(const TAlphaBetaLimits& limits, std::size_t tableMegabytes)
        : search_(tableMegabytes), limits_(limits) {}

    void NewGame() override { search_.Clear(); }
    int32_t Choose(const TMatchTurn& turn) override {
        return search_.Choose(turn.State, limits_, score_, depth_, nodes_);
    }
    std::string Name() const override { return "alphabeta"; }
    int64_t BudgetMs() const override { return limits_.TimeMs; }
    int32_t LastScore() const override { return score_; }
    int32_t LastDepth() const override { return depth_; }
    int64_t LastNodes() const override { return nodes_; }

private:
    TAlphaBeta search_;
    TAlphaBetaLimits limits_;
    int32_t score_ = 0;
    int32_t depth_ = 0;
    int64_t nodes_ = 0;
};

}  // namespace

std::unique_ptr<TMatchPlayer> MakeAlphaBetaPlayer(const TAlphaBetaLimits& limits,
                                                  std::size_t tableMegabytes) {
    return std::make_unique<TAlphaBetaPlayer>(limits, tableMegabytes);
}
