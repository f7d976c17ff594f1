#include "master_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "endgame_score.h"
#include "endgame_tables.h"
#include "game_state.h"
#include "natural_move.h"
#include "time_manager.h"
#include "zobrist.h"

namespace {

constexpr int32_t kDeepestIteration = 120;
// Nodes between two looks at the clock and the stop flag: a tenth of a
// millisecond or so, so that a search ends close to its time.
constexpr int32_t kNodesBetweenChecks = 512;
constexpr int32_t kCaptureOrder = 1 << 24;
constexpr int32_t kQuietOrder = 1 << 22;  // the middle of the quiet moves' order
// Nodes this deep order their quiet moves by the position each leaves: a
// cell's number says little about what sowing it does, so the history of
// cutoffs by number guesses worse. Nearer the horizon, where the nodes are
// many and cheap, the history still orders them.
constexpr int32_t kFirstStaticOrderDepth = 3;
// Quiet moves after the first few, in nodes this deep, are searched
// shallower first: captures, claims and killers never are. The deeper the
// node and the later the move, the more: ln(depth) ln(index) / 2
// half-moves, at least one.
constexpr int32_t kFirstReducedDepth = 3;
constexpr int32_t kFirstReducedMove = 3;
constexpr double kReductionDivisor = 2.0;
constexpr int32_t kReductionDepths = 64;
// Positions just above the horizon are the most numerous and the cheapest
// to search again: a table probe, a cache miss, costs them more than it saves.
constexpr int32_t kFirstTableDepth = 2;
// Near the horizon, in a null window, a quiet move is not searched when the
// static value with this margin (by depth) still falls short of alpha.
constexpr int32_t kFutilityMargin[3] = {0, 250, 600};
constexpr int32_t kFirstAspirationDepth = 4;
constexpr int32_t kAspirationWindow = 60;
// Traps: looked for when the search sees the side to move at least ten
// balls behind, in the second half of the time. A trap may cost the sound
// score three balls, and must gain three more should the natural reply
// come, the reply of a player who looks five half-moves ahead.
constexpr int32_t kTrapScore = -1000;
constexpr int32_t kTrapRisk = 300;
constexpr int32_t kTrapGain = 300;
constexpr int32_t kNaturalDepth = 5;

using TReductions = std::array<std::array<int32_t, kRowCells>, kReductionDepths>;

const TReductions& Reductions() {
    static const TReductions table = [] {
        TReductions reductions{};
        for (int32_t depth = 1; depth < kReductionDepths; ++depth) {
            for (int32_t index = 1; index < kRowCells; ++index) {
                const double r = std::log(depth) * std::log(index + 1) / kReductionDivisor;
                reductions[depth][index] = std::max(1, static_cast<int32_t>(r + 0.5));
            }
        }
        return reductions;
    }();
    return table;
}

int32_t BaseSum(const TGameState& state) {
    return state.Bases[1] + state.Bases[2];
}

// Decided scores are kept in the table relative to the position, so that a
// win found on one path is worth the right amount on another.
int32_t ToTable(int32_t score, int32_t ply) {
    if (score > kWinThreshold) {
        return score + ply;
    }
    if (score < -kWinThreshold) {
        return score - ply;
    }
    return score;
}

int32_t FromTable(int32_t score, int32_t ply) {
    if (score > kWinThreshold) {
        return score - ply;
    }
    if (score < -kWinThreshold) {
        return score + ply;
    }
    return score;
}

bool RowIsEmpty(const TGameState& state) {
    return NonEmptyCells(state, state.ToMove) == 0;
}

// The time a search by the clock stops short of its budget, for the answer
// to reach whoever asked: a tenth of the budget, at most 5 ms.
int64_t Deadline(int64_t budgetMs) {
    if (budgetMs == TMasterLimits::kNoTimeLimit) {
        return budgetMs;
    }
    return budgetMs - std::min<int64_t>(budgetMs / 10, 5);
}

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

}  // namespace

TMasterSearch::TMasterSearch(TTranspositionTable& table, const TEvalWeights& weights,
                             const TMasterLimits& limits, TSearchShared* shared, int32_t helper)
    : table_(table),
      weights_(weights),
      limits_(limits),
      shared_(shared),
      helper_(helper),
      reduce_(!limits.ExactFixedDepth),
      deeperTableScores_(!limits.ExactFixedDepth) {}

bool TMasterSearch::Stopped() {
    if (aborted_) {
        return true;
    }
    ++nodes_;
    // A countdown of its own: the nodes beyond the horizon are counted too,
    // and a node count that jumps past a multiple would skip its check.
    if (--countdown_ > 0) {
        return false;
    }
    countdown_ = kNodesBetweenChecks;
    return TimeIsUp();
}

bool TMasterSearch::TimeIsUp() {
    if (shared_ != nullptr) {
        shared_->Nodes.fetch_add(nodes_ - flushedNodes_, std::memory_order_relaxed);
        flushedNodes_ = nodes_;
    }
    if (limits_.Stop != nullptr && limits_.Stop->load(std::memory_order_relaxed)) {
        aborted_ = true;
    } else if (shared_ != nullptr && shared_->CallerStop != nullptr &&
               shared_->CallerStop->load(std::memory_order_relaxed)) {
        aborted_ = true;
    } else if (limits_.TimeMs > 0 && MillisecondsSince(started_) >= deadlineMs_) {
        aborted_ = true;
    } else if (limits_.MaxNodes > 0 && TotalNodes() >= limits_.MaxNodes) {
        aborted_ = true;
    }
    return aborted_;
}

int64_t TMasterSearch::TotalNodes() {
    if (shared_ == nullptr) {
        return nodes_;
    }
    shared_->Nodes.fetch_add(nodes_ - flushedNodes_, std::memory_order_relaxed);
    flushedNodes_ = nodes_;
    return shared_->Nodes.load(std::memory_order_relaxed);
}

bool TMasterSearch::IsRepeated(uint64_t key, int32_t baseSum) const {
    // Bases never shrink, so no position before the last capture or tuz
    // ball can come back: the walk stops there.
    for (auto entry = path_.rbegin(); entry != path_.rend() && entry->BaseSum == baseSum; ++entry) {
        if (entry->Key == key) {
            return true;
        }
    }
    return false;
}

bool TMasterSearch::ProbeTables(const TGameState& state, int32_t ply, int32_t& score) {
    // The balls on the board follow from the bases: most positions are
    // told from the tables' ones without counting a cell.
    if (kTotalBalls - BaseSum(state) > limits_.Tables->MaxBalls()) {
        return false;
    }
    const std::optional<TTableProbe> probe = limits_.Tables->Probe(state);
    if (!probe) {
        return false;
    }
    ++tableHits_;
    score = TableScore(*probe, ply);
    return true;
}

int32_t TMasterSearch::MakeChildren(const TGameState& state, int32_t skip, int32_t depth,
                                    int32_t ply, TChild* children) const {
    const int32_t mover = state.ToMove;
    const int32_t first = PlayerPit[mover][1];
    const int32_t* killers = killers_[std::min(ply, kMaxPly - 1)];
    int32_t count = 0;
    for (int32_t number = 1; number <= 9; ++number) {
        if (number == skip || state.Cells[first + number - 1] == 0) {
            continue;
        }
        TChild& child = children[count++];
        child.Number = number;
        const int32_t captured = CaptureOf(state, number);
        if (captured > 0) {
            child.Order = kCaptureOrder + captured;
        } else if (number == killers[0]) {
            child.Order = kCaptureOrder - 1;
        } else if (number == killers[1]) {
            child.Order = kCaptureOrder - 2;
        } else if (depth < kFirstStaticOrderDepth) {
            child.Order = history_[mover][number];
        } else {
            // Quiet moves by what they leave: the static value after the
            // move less the biggest capture it hands the opponent.
            TGameState next = state;
            PlayStateMove(next, number);
            int32_t handed = 0;
            for (int32_t reply = 1; reply <= kRowCells; ++reply) {
                handed = std::max(handed, CaptureOf(next, reply));
            }
            const int32_t value = -Evaluate(next, weights_) - weights_.Base * handed;
            child.Order = kQuietOrder + std::clamp(value, -kQuietOrder, kQuietOrder);
        }
    }
    // Insertion sort: at most nine moves.
    for (int32_t i = 1; i < count; ++i) {
        TChild moving = children[i];
        int32_t j = i;
        for (; j > 0 && children[j - 1].Order < moving.Order; --j) {
            children[j] = children[j - 1];
        }
        children[j] = moving;
    }
    return count;
}

int32_t TMasterSearch::Reduction(const TChild& child, int32_t index, int32_t depth,
                                 bool narrow) const {
    if (!reduce_ || depth < kFirstReducedDepth || index < kFirstReducedMove ||
        child.Order >= kCaptureOrder - 2) {
        return 0;
    }
    // On the expected line (a full window) one half-move less.
    const int32_t r = Reductions()[std::min(depth, kReductionDepths - 1)][index] - (narrow ? 0 : 1);
    return std::clamp(r, 0, depth - 1);
}

void TMasterSearch::NoteCutoff(int32_t player, int32_t number, int32_t depth, int32_t ply) {
    int32_t* killers = killers_[std::min(ply, kMaxPly - 1)];
    if (killers[0] != number) {
        killers[1] = killers[0];
        killers[0] = number;
    }
    int32_t& score = history_[player][number];
    score += depth * depth;
    if (score > kCaptureOrder / 2) {
        for (auto& row : history_) {
            for (int32_t& value : row) {
                value /= 2;
            }
        }
    }
}
int32_t TMasterSearch::SearchChild(const TGameState& child, int32_t mover, int32_t depth,
                                   int32_t alpha, int32_t beta, int32_t ply) {
    const int32_t result = StateGameResult(child);
    if (result != 0) {
        return DecidedScore(result, mover, ply + 1);
    }
    return -Negamax(child, ZobristKey(child), depth - 1, -beta, -alpha, ply + 1);
}

int32_t TMasterSearch::Pass(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha,
                            int32_t beta, int32_t ply) {
    // By the program's rules a player without a ball sows nothing and the
    // turn passes; the position itself cannot have ended the game, or the
    // search would not be here. By the tournament rules that position has
    // ended it, so no search of theirs ever passes.
    TGameState next = state;
    next.ToMove = OtherPlayer[state.ToMove];
    path_.push_back({key, BaseSum(state)});
    const int32_t score = -Negamax(next, ZobristKey(next), depth - 1, -beta, -alpha, ply + 1);
    path_.pop_back();
    return score;
}

int32_t TMasterSearch::Negamax(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha,
                               int32_t beta, int32_t ply) {
    if (Stopped()) {
        return 0;
    }
    if (IsRepeated(key, BaseSum(state))) {
        return 0;
    }
    if (int32_t exact = 0; limits_.Tables != nullptr && ProbeTables(state, ply, exact)) {
        return exact;
    }
    selDepth_ = std::max(selDepth_, ply);
    if (depth <= 0) {
        // The captures played out past the horizon count towards the next
        // look at the clock: in a position full of them one horizon can
        // cost more than hundreds of nodes above it.
        const int64_t before = nodes_;
        const int32_t value = HorizonValue(state, weights_, ply, alpha, beta, nodes_, &selDepth_);
        countdown_ -= static_cast<int32_t>(std::min<int64_t>(nodes_ - before, kNodesBetweenChecks));
        return value;
    }
    int32_t tableMove = 0;
    TTableEntry entry;
    if (depth >= kFirstTableDepth && table_.Find(key, entry)) {
        tableMove = entry.Move;
        // A deeper search's score is as good as this one's, unless the
        // caller wants the plain minimax value of this very depth.
        if (entry.Depth == depth || (entry.Depth > depth && deeperTableScores_)) {
            const int32_t score = FromTable(entry.Score, ply);
            if (entry.Bound == EBound::Exact || (entry.Bound == EBound::Lower && score >= beta) ||
                (entry.Bound == EBound::Upper && score <= alpha)) {
                return score;
            }
        }
    }
    if (RowIsEmpty(state)) {
        return Pass(state, key, depth, alpha, beta, ply);
    }
    const int32_t mover = state.ToMove;
    const int32_t first = PlayerPit[mover][1];
    if (tableMove > kRowCells || (tableMove != 0 && state.Cells[first + tableMove - 1] == 0)) {
        tableMove = 0;
    }
    const int32_t alphaAtStart = alpha;
    int32_t best = -kInfinity;
    int32_t bestMove = 0;
    path_.push_back({key, BaseSum(state)});
    // The table's move alone first: when it refutes, the other moves are
    // never even played.
    bool cutoff = false;
    if (tableMove != 0) {
        TGameState child = state;
        PlayStateMove(child, tableMove);
        best = SearchChild(child, mover, depth, alpha, beta, ply);
        bestMove = tableMove;
        alpha = std::max(alpha, best);
        cutoff = alpha >= beta;
    }
    if (!cutoff && !aborted_) {
        const bool futile = reduce_ && depth <= 2 && beta - alpha == 1 &&
                            std::abs(alpha) < kWinThreshold &&
                            Evaluate(state, weights_) + kFutilityMargin[depth] <= alpha;
        TChild children[9];
        const int32_t count = MakeChildren(state, tableMove, depth, ply, children);
        for (int32_t i = 0; i < count; ++i) {
            if (futile && bestMove != 0 && children[i].Order < kCaptureOrder - 2) {
                continue;
            }
            // Played only now: a refutation spares the moves after it.
            TGameState child = state;
            PlayStateMove(child, children[i].Number);
            int32_t score = 0;
            if (bestMove == 0) {
                score = SearchChild(child, mover, depth, alpha, beta, ply);
            } else {
                // The first move is most often the best: the others only
                // have to be shown no better, with a null window. A late
                // quiet move is first shown so shallower.
                score = alpha + 1;
                const int32_t reduction = Reduction(children[i], i, depth, beta - alpha == 1);
                if (reduction > 0) {
                    score = SearchChild(child, mover, depth - reduction, alpha, alpha + 1, ply);
                }
                if (score > alpha && !aborted_) {
                    score = SearchChild(child, mover, depth, alpha, alpha + 1, ply);
                }
                if (score > alpha && score < beta && !aborted_) {
                    score = SearchChild(child, mover, depth, alpha, beta, ply);
                }
            }
            if (aborted_) {
                break;
            }
            if (score > best) {
                best = score;
                bestMove = children[i].Number;
                if (score > alpha) {
                    alpha = score;
                    if (alpha >= beta) {
                        cutoff = true;
                        break;
                    }
                }
            }
        }
    }
    path_.pop_back();
    if (aborted_) {
        return 0;
    }
    if (cutoff) {
        NoteCutoff(mover, bestMove, depth, ply);
    }
    const EBound bound = best <= alphaAtStart ? EBound::Upper
                         : best >= beta       ? EBound::Lower
                                              : EBound::Exact;
    if (depth >= kFirstTableDepth) {
        table_.Store(key, depth, ToTable(best, ply), bound, bestMove);
    }
    return best;
}

bool TMasterSearch::SearchRoot(const TGameState& root, int32_t depth, int32_t alphaAtStart,
                               int32_t beta, std::vector<TRootMove>& moves, TRootMove& best) {
    const uint64_t key = ZobristKey(root);
    const int32_t mover = root.ToMove;
    const std::size_t wanted =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(limits_.MultiPv, 1)), moves.size());
    // The scores of the best `wanted` moves so far, best first: a move is
    // searched in full until there are that many, and then only to show
    // whether it comes above the last of them.
    std::vector<int32_t> top;
    best = {0, -kInfinity};
    path_.push_back({key, BaseSum(root)});
    for (std::size_t i = 0; i < moves.size(); ++i) {
        TGameState child = root;
        PlayStateMove(child, moves[i].Number);
        int32_t score = 0;
        const int32_t alpha =
            top.size() < wanted ? alphaAtStart : std::max(alphaAtStart, top.back());
        if (top.size() < wanted) {
            score = SearchChild(child, mover, depth, alpha, beta, 0);
        } else {
            score = SearchChild(child, mover, depth, alpha, alpha + 1, 0);
            if (score > alpha && !aborted_) {
                const int32_t lowerBound = score;
                score = SearchChild(child, mover, depth, alpha, beta, 0);
                if (aborted_) {
                    // Shown better than the best so far, if not by how much.
                    best = {moves[i].Number, lowerBound};
                }
            }
        }
        if (aborted_) {
            break;
        }
        moves[i].Score = score;
        top.insert(std::upper_bound(top.begin(), top.end(), score, std::greater<int32_t>()), score);
        if (top.size() > wanted) {
            top.pop_back();
        }
        if (score > best.Score) {
            best = moves[i];
        }
        if (score >= beta) {
            // Above the window: the iteration is searched again, this move first.
            std::rotate(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(i),
                        moves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            path_.pop_back();
            return !aborted_;
        }
    }
    path_.pop_back();
    if (aborted_) {
        return false;
    }
    if (best.Score > alphaAtStart) {
        table_.Store(key, depth, best.Score, EBound::Exact, best.Number);
    }
    // The next iteration starts with the best and goes on in this one's order of merit.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const TRootMove& a, const TRootMove& b) { return a.Score > b.Score; });
    return true;
}

int32_t TMasterSearch::SetTrap(const TGameState& root, int32_t depth, int32_t score,
                               int32_t bestMove) {
    const int32_t mover = root.ToMove;
    const int32_t first = PlayerPit[mover][1];
    int32_t chosen = bestMove;
    int32_t chosenValue = score + kTrapGain - 1;
    path_.push_back({ZobristKey(root), BaseSum(root)});
    for (int32_t step = 0; step <= 9 && !aborted_; ++step) {
        // The sound move first: a trap it sets costs nothing.
        const int32_t number = step == 0 ? bestMove : step;
        if ((step > 0 && number == bestMove) || root.Cells[first + number - 1] == 0) {
            continue;
        }
        TGameState child = root;
        PlayStateMove(child, number);
        if (StateGameResult(child) != 0 || RowIsEmpty(child)) {
            continue;
        }
        if (number != bestMove) {
            const int32_t floor = score - kTrapRisk;
            if (SearchChild(child, mover, depth, floor - 1, floor, 0) < floor || aborted_) {
                continue;
            }
        }
        const int32_t natural = NaturalMove(child, kNaturalDepth, [this] { return TimeIsUp(); });
        if (aborted_) {
            break;
        }
        TGameState grandchild = child;
        PlayStateMove(grandchild, natural);
        const int32_t result = StateGameResult(grandchild);
        int32_t value = 0;
        if (result != 0) {
            value = DecidedScore(result, mover, 2);
        } else {
            path_.push_back({ZobristKey(child), BaseSum(child)});
            value =
                Negamax(grandchild, ZobristKey(grandchild), depth - 2, chosenValue, kInfinity, 2);
            path_.pop_back();
        }
        if (!aborted_ && value > chosenValue) {
            chosen = number;
            chosenValue = value;
        }
    }
    path_.pop_back();
    return chosen;
}

bool TMasterSearch::SearchInWindow(const TGameState& root, int32_t depth, int32_t guess,
                                   std::vector<TRootMove>& moves, TRootMove& best) {
    // Most iterations end near the guess: a narrow window first, widened
    // step by step on the side the score fell out of.
    int32_t lowMargin = kAspirationWindow;
    int32_t highMargin = kAspirationWindow;
    for (;;) {
        const int32_t low = lowMargin < kWinThreshold ? guess - lowMargin : -kInfinity;
        const int32_t high = highMargin < kWinThreshold ? guess + highMargin : kInfinity;
        if (!SearchRoot(root, depth, low, high, moves, best)) {
            return false;
        }
        if (best.Score <= low && low > -kInfinity) {
            lowMargin *= 4;
        } else if (best.Score >= high && high < kInfinity) {
            highMargin *= 4;
        } else {
            return true;
        }
    }
}

std::vector<TMasterSearch::TRootMove> TMasterSearch::Prepare(
    const TGameState& root, const std::vector<TGameState>& earlier) {
    started_ = std::chrono::steady_clock::now();
    deadlineMs_ = Deadline(limits_.TimeMs);
    std::vector<TRootMove> moves;
    const int32_t first = PlayerPit[root.ToMove][1];
    for (int32_t number = 1; number <= 9; ++number) {
        if (root.Cells[first + number - 1] > 0) {
            moves.push_back({number, 0});
        }
    }
    path_.clear();
    for (const TGameState& position : earlier) {
        path_.push_back({ZobristKey(position), BaseSum(position)});
    }
    return moves;
}

bool TMasterSearch::Iterate(const TGameState& root, int32_t depth,
                            const std::vector<int32_t>& scores, std::vector<TRootMove>& moves,
                            TRootMove& best) {
    // Several exact scores at the root do not fit one narrow window.
    if (depth >= kFirstAspirationDepth && std::abs(scores[depth - 2]) < kWinThreshold &&
        limits_.MultiPv <= 1) {
        return SearchInWindow(root, depth, scores[depth - 2], moves, best);
    }
    return SearchRoot(root, depth, -kInfinity, kInfinity, moves, best);
}

std::vector<int32_t> TMasterSearch::PrincipalVariation(const TGameState& root, int32_t first,
                                                       int32_t longest) const {
    std::vector<int32_t> line{first};
    TGameState state = root;
    PlayStateMove(state, first);
    std::unordered_set<uint64_t> seen{ZobristKey(root)};
    while (static_cast<int32_t>(line.size()) < longest && StateGameResult(state) == 0 &&
           !RowIsEmpty(state)) {
        const uint64_t key = ZobristKey(state);
        TTableEntry entry;
        if (!seen.insert(key).second || !table_.Find(key, entry) || entry.Move < 1 ||
            entry.Move > kRowCells || state.Cells[PlayerPit[state.ToMove][entry.Move]] == 0) {
            break;
        }
        line.push_back(entry.Move);
        PlayStateMove(state, entry.Move);
    }
    return line;
}

int32_t TMasterSearch::Run(const TGameState& root, const std::vector<TGameState>& earlier,
                           const std::function<void(const TSearchInfo&)>& onIteration,
                           TSearchInfo& info) {
    info = {};
    std::vector<TRootMove> moves = Prepare(root, earlier);
    if (moves.empty()) {
        return 0;
    }
    info.BestMove = moves.front().Number;
    info.Lines = {{info.BestMove, 0, {info.BestMove}}};
    if (limits_.Stop != nullptr && limits_.Stop->load()) {
        return info.BestMove;
    }
    // Without time, one quick iteration still picks a sensible cell.
    const bool timed = limits_.TimeMs > 0;
    if (!timed) {
        limits_.MaxDepth = 1;
    }
    const bool byTimeAlone = timed && limits_.MaxDepth == 0;
    if (byTimeAlone && moves.size() == 1) {
        return info.BestMove;  // nothing to think about
    }
    const bool traps = limits_.SetTraps && timed;
    bool lost = false;
    const int32_t deepest = limits_.MaxDepth > 0 ? limits_.MaxDepth : kDeepestIteration;
    // Each iteration's score, by depth: the score swings between odd and
    // even depths, so an iteration is best guessed by the one two before.
    std::vector<int32_t> scores(static_cast<std::size_t>(deepest) + 1, 0);
    bool bestMoveChanged = false;
    for (int32_t depth = 1; depth <= deepest; ++depth) {
        // Iterations go on while there is time: one that the clock stops
        // still searched the last best move first, and a move shown better
        // than it in full is played.
        if (timed && depth > 1 && MillisecondsSince(started_) >= deadlineMs_) {
            break;
        }
        if (depth > 1 && limits_.TargetMs > 0 &&
            MillisecondsSince(started_) >=
                IterationCutoffMs({limits_.TargetMs, limits_.TimeMs}, bestMoveChanged)) {
            break;
        }
        if (shared_ != nullptr) {
            shared_->MainDepth.store(depth, std::memory_order_relaxed);
        }
        TRootMove best;
        if (!Iterate(root, depth, scores, moves, best)) {
            // A move that beat the last iteration's choice in full is
            // better founded than that choice.
            if (best.Number != 0 && best.Number != info.BestMove) {
                info.BestMove = best.Number;
                info.Score = best.Score;
                info.Lines = {{best.Number, best.Score, PrincipalVariation(root, best.Number, 1)}};
            }
            break;
        }
        scores[depth] = best.Score;
        bestMoveChanged = depth > 1 && best.Number != info.BestMove;
        info.Depth = depth;
        info.Score = best.Score;
        info.BestMove = best.Number;
        info.SelDepth = std::max(selDepth_, depth);
        info.Nodes = TotalNodes();
        info.TableHits = tableHits_;
        info.ElapsedMs = MillisecondsSince(started_);
        const std::size_t lines = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(limits_.MultiPv, 1)), moves.size());
        info.Lines.clear();
        for (std::size_t i = 0; i < lines; ++i) {
            info.Lines.push_back({moves[i].Number, moves[i].Score,
                                  PrincipalVariation(root, moves[i].Number, depth)});
        }
        if (onIteration) {
            onIteration(info);
        }
        // Far behind, a search by time gives half its time to traps: against
        // sound play the game is lost anyway.
        lost = traps && best.Score <= kTrapScore;
        deadlineMs_ = lost && byTimeAlone ? limits_.TimeMs / 2 : Deadline(limits_.TimeMs);
        if (std::abs(best.Score) > kWinThreshold) {
            break;  // the game's end is in sight: deeper looks change nothing
        }
    }
    if (shared_ != nullptr && byTimeAlone && limits_.MultiPv <= 1) {
        // A helper that finished a deeper iteration than this search knows
        // better.
        std::lock_guard<std::mutex> hold(shared_->Lock);
        if (shared_->HelperDepth > info.Depth) {
            info.Depth = shared_->HelperDepth;
            info.Score = shared_->HelperScore;
            info.BestMove = shared_->HelperMove;
            info.Lines = {
                {info.BestMove, info.Score, PrincipalVariation(root, info.BestMove, info.Depth)}};
            lost = traps && info.Score <= kTrapScore;
        }
    }
    if (lost && info.Depth >= 3 && (limits_.Stop == nullptr || !limits_.Stop->load())) {
        deadlineMs_ = Deadline(limits_.TimeMs);
        aborted_ = false;
        info.BestMove = SetTrap(root, info.Depth, info.Score, info.BestMove);
    }
    info.Nodes = TotalNodes();
    info.TableHits = tableHits_;
    info.ElapsedMs = MillisecondsSince(started_);
    return info.BestMove;
}

void TMasterSearch::RunHelper(const TGameState& root, const std::vector<TGameState>& earlier) {
    std::vector<TRootMove> moves = Prepare(root, earlier);
    if (moves.empty()) {
        return;
    }
    std::vector<int32_t> scores(kDeepestIteration + 1, 0);
    int32_t done = 0;
    while (!aborted_ && done < kDeepestIteration) {
        // Odd helpers keep one iteration ahead of the main search, even
        // ones beside it: what they store is found there when it gets there.
        const int32_t mainDepth = shared_->MainDepth.load(std::memory_order_relaxed);
        const int32_t depth =
            std::min(kDeepestIteration, std::max(done + 1, mainDepth + helper_ % 2));
        TRootMove best;
        if (!Iterate(root, depth, scores, moves, best)) {
            break;
        }
        scores[depth] = best.Score;
        {
            std::lock_guard<std::mutex> hold(shared_->Lock);
            if (depth > shared_->HelperDepth) {
                shared_->HelperDepth = depth;
                shared_->HelperMove = best.Number;
                shared_->HelperScore = best.Score;
            }
        }
        // A score two iterations back may be missing when the helper jumped.
        if (depth >= 2 && scores[depth - 2] == 0) {
            scores[depth - 2] = best.Score;
        }
        done = depth;
        if (std::abs(best.Score) > kWinThreshold) {
            break;
        }
    }
    TotalNodes();
}
