#include "opponent_alphabeta.h"

#include <algorithm>
#include <array>
#include <chrono>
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

class TAlphaBeta {
public:
    explicit TAlphaBeta(std::size_t tableMegabytes) {
        std::size_t entries = 1;
        while (entries * 2 * sizeof(TAbEntry) <= tableMegabytes * 1024 * 1024) {
            entries *= 2;
        }
        table_.resize(entries);
    }

    void Clear() {
        std::fill(table_.begin(), table_.end(), TAbEntry{});
        history_ = {};
    }

    // The best cell found within the limits, 0 when the side to move must
    // pass; `score` gets its score for the mover.
    int32_t Choose(const TGameState& state, const TAlphaBetaLimits& limits, int32_t& score,
                   int32_t& reached) {
        const std::vector<int32_t> cells = PlayableCells(state);
        score = AbEvaluate(state);
        reached = 0;
        if (cells.size() <= 1) {
            return cells.empty() ? 0 : cells.front();
        }
        for (auto& row : history_) {
            for (int64_t& count : row) {
                count /= 4;  // the last move's cut-offs still count, older ones fade
            }
        }
        started_ = TAbClock::now();
        timed_ = limits.TimeMs > 0;
        deadline_ = started_ + std::chrono::milliseconds(limits.TimeMs);
        stopped_ = false;
        nodes_ = 0;
        int32_t best = cells.front();
        const int32_t maxDepth = limits.MaxDepth > 0 ? limits.MaxDepth : kAbMaxPly - 1;
        for (int32_t depth = 1; depth <= maxDepth; ++depth) {
            const int32_t found = Search(state, depth, -kWinScore - 1, kWinScore + 1, 0);
            if (stopped_) {
                break;
            }
            best = Probe(AbKeys().Of(state)).Move;
            score = found;
            reached = depth;
            if (std::abs(found) > kWinThreshold || (timed_ && Elapsed() * 2 > limits.TimeMs)) {
                break;  // decided, or the next iteration would not finish
            }
        }
        return best;
    }

private:
    int64_t Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(TAbClock::now() - started_)
            .count();
    }

    bool OutOfTime() {
        if (timed_ && (++nodes_ & 1023) == 0 && TAbClock::now() >= deadline_) {
            stopped_ = true;
        }
        return stopped_;
    }

    TAbEntry& Slot(uint64_t key) { return table_[key & (table_.size() - 1)]; }
    TAbEntry Probe(uint64_t key) {
        const TAbEntry& entry = Slot(key);
        return entry.Key == key ? entry : TAbEntry{};
    }

    // Won games are stored as plies from the node, read back from the root.
    static int32_t ToTable(int32_t score, int32_t ply) {
        return score > kWinThreshold ? score + ply : score < -kWinThreshold ? score - ply : score;
    }
    static int32_t FromTable(int32_t score, int32_t ply) {
        return score > kWinThreshold ? score - ply : score < -kWinThreshold ? score + ply : score;
    }

    // The table's move first, then the biggest captures, then the quiet
    // moves that cut off most often before.
    void Order(const TGameState& state, std::vector<int32_t>& cells, int32_t first) const {
        const auto& history = history_[static_cast<std::size_t>(state.ToMove)];
        std::stable_sort(cells.begin(), cells.end(), [&](int32_t a, int32_t b) {
            if ((a == first) != (b == first)) {
                return a == first;
            }
            const int32_t takenA = CaptureOf(state, a);
            const int32_t takenB = CaptureOf(state, b);
            if (takenA != takenB) {
                return takenA > takenB;
            }
            return history[static_cast<std::size_t>(a)] > history[static_cast<std::size_t>(b)];
        });
    }

    int32_t Search(const TGameState& state, int32_t depth, int32_t alpha, int32_t beta,
                   int32_t ply) {
        if (const int32_t result = StateGameResult(state); result != 0) {
            return AbResultScore(state, result, ply);
        }
        if (depth <= 0 || ply >= kAbMaxPly) {
            return Quiesce(state, alpha, beta, ply, kAbQuiescencePlies);
        }
        if (OutOfTime()) {
            return 0;
        }
        const bool pvNode = beta - alpha > 1;
        const uint64_t key = AbKeys().Of(state);
        const TAbEntry entry = Probe(key);
        if (!pvNode && ply > 0 && entry.Depth >= depth) {
            const int32_t stored = FromTable(entry.Score, ply);
            if (entry.Bound == EAbBound::Exact ||
                (entry.Bound == EAbBound::Lower && stored >= beta) ||
                (entry.Bound == EAbBound::Upper && stored <= alpha)) {
                return stored;
            }
        }
        std::vector<int32_t> cells = PlayableCells(state);
        if (cells.empty()) {
            TGameState after = state;
            PlayStateMove(after, 0);  // a pass
            return -Search(after, depth - 1, -beta, -alpha, ply + 1);
        }
        Order(state, cells, entry.Move);
        const int32_t original = alpha;
        int32_t best = -kWinScore - 1;
        int32_t bestMove = cells.front();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int32_t cell = cells[i];
            const bool quiet = CaptureOf(state, cell) == 0;
            TGameState after = state;
            PlayStateMove(after, cell);
            int32_t score = 0;
            if (i == 0) {
                score = -Search(after, depth - 1, -beta, -alpha, ply + 1);
            } else {
                // Late quiet moves are seldom best: a shallower null-window
                // look first, searched in full only when it surprises.
                // Only the last three of nine and well above the horizon:
                // a quiet move here often sets up the next capture, and
                // reducing more of them lost to the master at 50 ms.
                const int32_t reduction = depth >= 6 && i >= 6 && quiet ? 1 : 0;
                score = -Search(after, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1);
                if (score > alpha && reduction > 0) {
                    score = -Search(after, depth - 1, -alpha - 1, -alpha, ply + 1);
                }
                if (score > alpha && score < beta) {
                    score = -Search(after, depth - 1, -beta, -alpha, ply + 1);
                }
            }
            if (stopped_) {
                return 0;
            }
            if (score > best) {
                best = score;
                bestMove = cell;
            }
            alpha = std::max(alpha, score);
            if (alpha >= beta) {
                if (quiet) {
                    history_[static_cast<std::size_t>(state.ToMove)]
                            [static_cast<std::size_t>(cell)] += depth * depth;
                }
                break;
            }
        }
        const EAbBound bound = best >= beta       ? EAbBound::Lower
                               : best <= original ? EAbBound::Upper
                                                  : EAbBound::Exact;
        Slot(key) = {key, ToTable(best, ply), static_cast<int16_t>(depth), bound,
                     static_cast<uint8_t>(bestMove)};
        return best;
    }

    // Only captures and claims, until the position is quiet or `left` runs out.
    int32_t Quiesce(const TGameState& state, int32_t alpha, int32_t beta, int32_t ply,
                    int32_t left) {
        if (const int32_t result = StateGameResult(state); result != 0) {
            return AbResultScore(state, result, ply);
        }
        const int32_t standing = AbEvaluate(state);
        if (standing >= beta || left == 0 || OutOfTime()) {
            return standing;
        }
        alpha = std::max(alpha, standing);
        std::vector<int32_t> cells = PlayableCells(state);
        cells.erase(std::remove_if(cells.begin(), cells.end(),
                                   [&](int32_t cell) { return CaptureOf(state, cell) == 0; }),
                    cells.end());
        Order(state, cells, 0);
        int32_t best = standing;
        for (const int32_t cell : cells) {
            TGameState after = state;
            PlayStateMove(after, cell);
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
    std::array<std::array<int64_t, kRowCells + 1>, 3> history_{};
    TAbClock::time_point started_{};
    TAbClock::time_point deadline_{};
    bool timed_ = false;
    bool stopped_ = false;
    int64_t nodes_ = 0;
};

class TAlphaBetaPlayer final : public TMatchPlayer {
public:
    TAlphaBetaPlayer(const TAlphaBetaLimits& limits, std::size_t tableMegabytes)
        : search_(tableMegabytes), limits_(limits) {}

    void NewGame() override { search_.Clear(); }
    int32_t Choose(const TMatchTurn& turn) override {
        return search_.Choose(turn.State, limits_, score_, depth_);
    }
    std::string Name() const override { return "alphabeta"; }
    int64_t BudgetMs() const override { return limits_.TimeMs; }
    int32_t LastScore() const override { return score_; }
    int32_t LastDepth() const override { return depth_; }

private:
    TAlphaBeta search_;
    TAlphaBetaLimits limits_;
    int32_t score_ = 0;
    int32_t depth_ = 0;
};

}  // namespace

std::unique_ptr<TMatchPlayer> MakeAlphaBetaPlayer(const TAlphaBetaLimits& limits,
                                                  std::size_t tableMegabytes) {
    return std::make_unique<TAlphaBetaPlayer>(limits, tableMegabytes);
}
