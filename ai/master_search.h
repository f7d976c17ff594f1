// One search of the master: iterative deepening over a negamax alpha-beta
// with a transposition table, under a time budget, a depth limit and a stop
// flag. Made afresh for every ChooseMove; the table outlives it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "game_state.h"
#include "master.h"
#include "master_eval.h"
#include "transposition_table.h"

class TMasterSearch {
public:
    TMasterSearch(TTranspositionTable& table, const TEvalWeights& weights,
                  const TMasterLimits& limits);

    // The cell number to play (0 when the side to move has no ball); `info`
    // receives what the deepest useful iteration found.
    int32_t Run(const TGameState& root, const std::vector<TGameState>& earlier,
                const std::function<void(const TSearchInfo&)>& onIteration, TSearchInfo& info);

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

    bool Stopped();
    bool IsRepeated(uint64_t key, int32_t baseSum) const;
    int32_t Negamax(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha,
                    int32_t beta, int32_t ply);
    int32_t SearchChild(const TGameState& child, int32_t mover, int32_t depth, int32_t alpha,
                        int32_t beta, int32_t ply);
    int32_t Pass(const TGameState& state, uint64_t key, int32_t depth, int32_t alpha, int32_t beta,
                 int32_t ply);
    // The side to move's moves but `skip`, best first by captures, killers
    // and history.
    int32_t MakeChildren(const TGameState& state, int32_t skip, int32_t ply,
                         TChild* children) const;
    bool MayReduce(const TChild& child, int32_t index, int32_t depth) const;
    void NoteCutoff(int32_t player, int32_t number, int32_t depth, int32_t ply);
    // One iteration at the root; false when it was stopped before its end,
    // with `best` then holding the best of the moves it finished.
    // A score at or above `beta` ends it early with that move in front.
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
    std::chrono::steady_clock::time_point started_;
    int64_t deadlineMs_ = 0;  // the search stops this long after it began
    std::vector<TPathEntry> path_;
    static constexpr int32_t kMaxPly = 128;
    int32_t history_[3][10] = {};
    int32_t killers_[kMaxPly][2] = {};  // quiet moves that refuted at each ply
    int64_t nodes_ = 0;
    bool aborted_ = false;
    bool reduce_ = true;             // late quiet moves searched shallower first
    bool deeperTableScores_ = true;  // a deeper search's stored score ends a node
};
