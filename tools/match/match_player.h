// The players a match can set against each other: the computer's levels
// 1, 3 and 5, the master at a time or a depth, a random mover, and any
// program that speaks the engine protocol.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game_state.h"
#include "match_clock.h"

// What a player is asked to move in.
struct TMatchTurn {
    const TGameState& State;
    const std::vector<TGameState>& Earlier;  // the game's positions before State
    const std::vector<int32_t>& Moves;       // every cell played from the start, 0 a pass
    // Both clocks before this move in a game on a clock, else null: the
    // player then plans its own time from them instead of its budget.
    const TGameClocks* Clocks = nullptr;
};

class TMatchPlayer {
public:
    virtual ~TMatchPlayer() = default;
    // Called before every game.
    virtual void NewGame() {}
    // A non-empty cell number of the side to move. A player that cannot
    // answer (an engine program that died or broke the protocol) throws
    // std::runtime_error.
    virtual int32_t Choose(const TMatchTurn& turn) = 0;
    virtual std::string Name() const = 0;
    // The thinking time a move is given, 0 for a player without a clock.
    virtual int64_t BudgetMs() const { return 0; }
    // The last move's score for the mover, hundredths of a ball, as the
    // player reported it (0 when it reports none): a decided game is worth
    // nearly TMaster::kMateScore.
    virtual int32_t LastScore() const { return 0; }
    // The depth the last move's search finished, 0 when the player has none
    // or did not say.
    virtual int32_t LastDepth() const { return 0; }
    // The positions the last move's search looked at, 0 when not told.
    virtual int64_t LastNodes() const { return 0; }
};

// Makes a player from its description (see the tool's --help), or returns
// nullptr and writes the reason to `error`. `seed` seeds a random player;
// `defaultTimeMs` is the thinking time of a master or an engine that does
// not give its own.
std::unique_ptr<TMatchPlayer> MakePlayer(const std::string& description, uint32_t seed,
                                         int64_t defaultTimeMs, std::string& error);
