// The players a match can set against each other: the computer's levels
// 1, 3 and 5, the master at a time or a depth, and a random mover.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game_state.h"

class TMatchPlayer {
public:
    virtual ~TMatchPlayer() = default;
    // Called before every game.
    virtual void NewGame() {}
    // A non-empty cell number of the side to move; `earlier` holds the
    // game's positions before `state`.
    virtual int32_t Choose(const TGameState& state, const std::vector<TGameState>& earlier) = 0;
    virtual std::string Name() const = 0;
};

// Makes a player from its description (see the tool's --help), or returns
// nullptr and writes the reason to `error`. `seed` seeds a random player.
std::unique_ptr<TMatchPlayer> MakePlayer(const std::string& description, uint32_t seed,
                                         std::string& error);
