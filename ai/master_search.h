// One search of the master: iterative deepening over a negamax alpha-beta
// with a transposition table, under a time budget, a depth limit and a stop
// flag. Made afresh for every ChooseMove; the table outlives it. With more
// than one thread, each thread runs its own TMasterSearch on the one table:
// the main search, which answers, and helpers that deepen ahead of it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "game_state.h"
#include "master.h"
#include "master_eval.h"
#include "transposition_table.h"

// What the threads of one search share besides the table.
struct TSearchShared {
    std::atomic<int64_t> Nodes{0};      // of every thread, added now and then
    std::atomic<int32_t> MainDepth{0};  // the main search's iteration under way
    // The caller's stop flag, which the helpers watch as well: told to
    // stop, every thread returns at once, not one after the other.
    const std::atomic<bool>* CallerStop = nullptr;
    // The deepest iteration a helper finished, and what it found.
    std::mutex Lock;
    int32_t HelperDepth = 0;
    int32_t HelperMove = 0;
    int32_t HelperScore = 0;
};

class TMasterSearch {
public:
    // `helper` is 0 for the main search, 1.. for the helpers; `shared` is
    // null for a search on one thread.
    TMasterSearch(TTranspositionTable& table, const TEvalWeights& weights,
                  const TMasterLimits& limits, TSearchShared* shared = nullptr, int32_t helper = 0);

    // The cell number to play (0 when the side to move has no ball); `info`
    // receives what the deepest useful iteration found.
    int32_t Run(const TGameState& root, const std::vector<TGameState>& earlier,
                const std::function<void(const TSearchInfo&)>& onIteration, TSearchInfo& info);
    // A helper's search: iterations one deeper than the main search's,
    // until the limits' stop flag is set.
    void RunHelper(const TGameState& root, const std::vector<TGameState>& earlier);

private:
    struct TPathEntry {
        uint64_t Key;
        int32_t BaseSum;
    };
    struct TChild {
        int32_t Number;
        int32_t Order;
    };
    struct TRootMove {
        int32_t Number;
        int32_t Score;
    };

    // Counts a node; every so many, asks the clock and the stop flag.
    bool Stopped();
    bool TimeIsUp();
    // The nodes of every thread so far.
    int64_t TotalNodes();
    // The root's moves, and the earlier positions on the path.
    std::vector<TRootMove> Prepare(const TGameState& root, const std::vector<TGameState>& earlier);
    // One iteration, in an aspiration window around the score of two
    // iterations before where there is one; false when stopped.
    bool Iterate(const TGameState& root, int32_t depth, const std::vector<int32_t>& scores,
                 std::vector<TRootMove>& moves, TRootMove& best);
    // The line the table expects after `first`, `first` included.
    std::vector<int32_t> PrincipalVariation(const TGameState& root, int32_t first,
                                            int32_t longest) const;
    bool IsRepeated(uint64_t key, int32_t baseSum) const;
    // The exact score of a position the endgame tables hold; false for any other.
    bool ProbeTables(const TGameState& state, int32_t ply, int32_t& score);
    int32_t Negamax(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha,
                    int32_t beta, int32_t ply);
    int32_t SearchChild(const TGameState& child, int32_t mover, int32_t depth, int32_t alpha,
                        int32_t beta, int32_t ply);
    int32_t Pass(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha, int32_t beta,
                 int32_t ply);
    // The side to move's moves but `skip`, best first: captures, killers,
    // then the quiet ones by the position each leaves (by history within
    // two half-moves of the horizon, where that costs more than it saves).
    int32_t MakeChildren(const TGameState& state, int32_t skip, int32_t depth, int32_t ply,
                         TChild* children) const;
    // Half-moves a late quiet move is first searched shallower, 0 for none;
    // `narrow` when the node's window is a null window.
    int32_t Reduction(const TChild& child, int32_t index, int32_t depth, bool narrow) const;
    void NoteCutoff(int32_t player, int32_t number, int32_t depth, int32_t ply);
    // One iteration at the root; false when it was stopped before its end,
    // with `best` then holding the best of the moves it finished.
    // A score at or above `beta` ends it early with that move in front. The
    // best MultiPv moves get exact scores; then `moves` is sorted by merit.
    bool SearchRoot(const TGameState& root, int32_t depth, int32_t alpha, int32_t beta,
                    std::vector<TRootMove>& moves, TRootMove& best);
    // One iteration in windows around `guess`, widened until the score
    // falls inside; false when stopped.
    bool SearchInWindow(const TGameState& root, int32_t depth, int32_t guess,
                        std::vector<TRootMove>& moves, TRootMove& best);
    // Far behind (`score`, from the last iteration, searched to `depth`):
    // the root move whose natural reply (NaturalMove) loses the opponent
    // the most, if that is worth the risk; `bestMove` otherwise.
    int32_t SetTrap(const TGameState& root, int32_t depth, int32_t score, int32_t bestMove);

    TTranspositionTable& table_;
    TEvalWeights weights_;
    TMasterLimits limits_;
    TSearchShared* shared_;
    int32_t helper_;
    std::chrono::steady_clock::time_point started_;
    int64_t deadlineMs_ = 0;    // the search stops this long after it began
    int32_t countdown_ = 1;     // nodes to the next look at the clock and the flag
    int64_t flushedNodes_ = 0;  // of nodes_, already added to the shared count
    int32_t selDepth_ = 0;
    std::vector<TPathEntry> path_;
    static constexpr int32_t kMaxPly = 128;
    int32_t history_[3][10] = {};
    int32_t killers_[kMaxPly][2] = {};  // quiet moves that refuted at each ply
    int64_t nodes_ = 0;
    int64_t tableHits_ = 0;
    bool aborted_ = false;
    bool reduce_ = true;             // late quiet moves searched shallower first
    bool deeperTableScores_ = true;  // a deeper search's stored score ends a node
};
