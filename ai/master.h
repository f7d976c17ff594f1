// The master: the strongest opponent the program has, for the fourth
// level, the hints and the engine program.
//
// An alpha-beta search with iterative deepening under a time budget. It is
// a different opponent from TAi, whose three levels stay exactly as they
// are. One TMaster belongs to one thread at a time; a search with more
// than one thread starts its helpers itself and ends them before it returns.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game_state.h"
#include "master_eval.h"

class TEndgameTables;
class TTranspositionTable;

struct TMasterLimits {
    // Thinking time. The search ends sooner when the next iteration could
    // not finish in what is left. 0 or less gives a legal move at once,
    // from a one half-move look (MaxDepth is then ignored); for a search
    // limited by depth alone give kNoTimeLimit and MaxDepth.
    int64_t TimeMs = 1000;
    int32_t MaxDepth = 0;  // the deepest iteration in half-moves; 0 = only the time limits it
    // On a game clock: no new iteration begins after this many
    // milliseconds (a little later while the best move keeps changing,
    // see time_manager.h), while TimeMs is the hard limit; 0 for none.
    int64_t TargetMs = 0;
    // The search ends once its threads have visited this many positions
    // together; 0 for no such limit.
    int64_t MaxNodes = 0;
    // When set from another thread, the search returns at once with the
    // best move found so far.
    const std::atomic<bool>* Stop = nullptr;
    // A search of fixed depth then returns the plain minimax value whatever
    // was searched before: the table gives only scores of the very depth it
    // was stored at, and no move is searched shallower. Play wants neither.
    bool ExactFixedDepth = false;
    // Far behind, look for a move whose natural reply, the one a player
    // who looks a few half-moves ahead would find, loses him more than the
    // sound move would (natural_move.h). A search by time alone gives half
    // its time to it.
    bool SetTraps = true;
    // Threads that search together, sharing the table (each helper deepens
    // on its own, and what it stores speeds the others up). 1 searches on
    // the calling thread alone, and always alike for the same table.
    int32_t Threads = 1;
    // The best this many root moves are searched to their exact scores and
    // reported in TSearchInfo::Lines; 1 is the quickest.
    int32_t MultiPv = 1;
    // Endgame tables: a position they hold is scored exactly, as a won,
    // lost or drawn game, and not searched further. None: the search alone.
    const TEndgameTables* Tables = nullptr;

    static constexpr int64_t kNoTimeLimit = INT64_MAX;
};

// One root move of a finished iteration: its score and the line of play
// the table expects after it, the move itself first.
struct TRootLine {
    int32_t Move = 0;
    int32_t Score = 0;
    std::vector<int32_t> Pv;
};

// What one finished iteration found.
struct TSearchInfo {
    int32_t Depth = 0;      // half-moves searched in full
    int32_t Score = 0;      // from the mover's side; a won game is worth kMateScore less its plies
    int64_t Nodes = 0;      // positions visited so far in this search
    int64_t ElapsedMs = 0;  // since the search began
    int32_t BestMove = 0;   // cell number 1..9
    int32_t SelDepth = 0;   // the deepest half-move reached, captures past the horizon included
    // The best MultiPv root moves, best first (only BestMove's when the
    // iteration was not finished).
    std::vector<TRootLine> Lines;
    int64_t TableHits = 0;  // positions the endgame tables scored, of the main search
};

class TMaster {
public:
    static constexpr int32_t kMateScore = kWinScore;

    explicit TMaster(std::size_t tableMegabytes = 64);
    ~TMaster();
    TMaster(const TMaster&) = delete;
    TMaster& operator=(const TMaster&) = delete;

    // The cell number 1..9 that the side to move of `state` should play:
    // always one of its non-empty cells, 0 only when it has none.
    // `earlier` holds the game's positions before `state`, oldest first: a
    // position met again counts as a draw. `onIteration` is called after
    // every finished iteration, on the calling thread. A search by time
    // alone answers a single legal move at once. A search stopped and asked
    // again about the same position goes on from what the table kept.
    int32_t ChooseMove(const TGameState& state, const std::vector<TGameState>& earlier,
                       const TMasterLimits& limits,
                       const std::function<void(const TSearchInfo&)>& onIteration = {});

    // What the last ChooseMove found.
    const TSearchInfo& LastInfo() const { return info_; }
    // The move the table keeps as best for the side to move of `state`, 0
    // when it keeps none: after a search, for the position after its move,
    // the reply its principal variation expects.
    int32_t StoredMove(const TGameState& state) const;
    // Forgets what earlier searches learnt (for a new game).
    void Clear();
    std::size_t TableMegabytes() const;

    // The evaluation's terms; the defaults are the ones that won matches.
    void SetWeights(const TEvalWeights& weights) { weights_ = weights; }
    const TEvalWeights& Weights() const { return weights_; }

private:
    std::unique_ptr<TTranspositionTable> table_;
    TEvalWeights weights_;
    TSearchInfo info_;
};
