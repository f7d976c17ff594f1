// Thinking on the opponent's time: while the opponent is to move, the
// master searches on a thread of its own, and what it stores in its
// transposition table carries its next search past the depths already
// searched. The search never answers anything: it is stopped when the
// opponent has moved (or anything else happens), and the next ChooseMove,
// with its usual budget, goes on from the table.
//
// The window and the match tool both ponder through this class.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "game_state.h"
#include "master.h"

// The longest a search on the opponent's time goes on, for its limits:
// long past what a person takes over a move, short enough that a window
// left alone does not keep a processor busy for long.
constexpr int64_t kLongestPonderMs = 60'000;

class TPonder {
public:
    // Searches with `master`, which must outlive this object and which no
    // other thread may use from Start to Stop.
    explicit TPonder(TMaster& master);
    // Stops the search and joins its thread.
    ~TPonder();
    TPonder(const TPonder&) = delete;
    TPonder& operator=(const TPonder&) = delete;

    // Starts thinking while the opponent is to move in `state`; `earlier`
    // holds the game's positions before it, oldest first. `limits` gives
    // the threads, the longest the search may go on (TimeMs) and its
    // deepest iteration (MaxDepth, 0 for none); its stop flag is this
    // object's own. A search under way is stopped first. Nothing starts
    // when the game has ended in `state`.
    void Start(const TGameState& state, const std::vector<TGameState>& earlier,
               const TMasterLimits& limits);
    // Tells the search to return, without waiting for it: the caller goes
    // on at once (the person's move is shown meanwhile), and the Stop or
    // Start that follows joins a thread that has ended or is about to.
    void RequestStop() { stop_ = true; }
    // Tells the search to return and joins its thread. The search looks at
    // its flag every 512 nodes, so this returns within a fraction of a
    // millisecond when the thread has a processor; nothing is left running.
    void Stop();

    // From Start until told to stop, also when the search has ended on its
    // own since.
    bool Running() const { return thread_.joinable() && !stop_; }
    // The search still runs: it ends on its own at its deepest iteration,
    // its longest time or a game decided in sight.
    bool Searching() const { return searching_; }
    // The position the opponent was to move in at the last Start, and the
    // one searched.
    const TGameState& Opponent() const { return opponent_; }
    const TGameState& Searched() const { return searched_; }
    // What the last search found, once it is stopped.
    const TSearchInfo& LastInfo() const { return master_.LastInfo(); }
    // Searches started so far.
    int64_t Searches() const { return searches_; }

private:
    TMaster& master_;
    TGameState opponent_;
    TGameState searched_;
    std::vector<TGameState> earlier_;  // before searched_
    TMasterLimits limits_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> searching_{false};
    int64_t searches_ = 0;
    std::thread thread_;
};
