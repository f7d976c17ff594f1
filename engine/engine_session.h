// What the engine program keeps between commands: the game so far and the
// master that thinks about it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game_state.h"
#include "master.h"

// Bounds on what a command may ask for. The program uses the defaults;
// the fuzz target lowers them so that no input thinks for long.
struct TEngineBounds {
    int64_t MaxMoveTimeMs = 3'600'000;  // the longest `go movetime`, and `go depth`'s time
    int32_t MaxDepth = 100;             // the deepest `go depth`
    std::size_t TableMegabytes = 64;    // the master's transposition table
};

class TEngineSession {
public:
    explicit TEngineSession(TEngineBounds bounds = {});
    ~TEngineSession();
    TEngineSession(const TEngineSession&) = delete;
    TEngineSession& operator=(const TEngineSession&) = delete;

    const TEngineBounds& Bounds() const { return bounds_; }

    // The position to think about, and the game's positions before it,
    // oldest first (a position met again is a draw to the master).
    const TGameState& Position() const { return position_; }
    const std::vector<TGameState>& Earlier() const { return earlier_; }
    void SetGame(const TGameState& position, std::vector<TGameState> earlier);

    // The master, made at its first use: its table is large.
    TMaster& Master();

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

private:
    TEngineBounds bounds_;
    TGameState position_ = TGameState::Start();
    std::vector<TGameState> earlier_;
    std::unique_ptr<TMaster> master_;
    bool quit_ = false;
};
