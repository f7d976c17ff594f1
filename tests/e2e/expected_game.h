// The rules' own account of a game played through the window: the same
// moves played on a position of its own, the computer's replies chosen by
// the same opponent at the same level; what the board should show after each.
#pragma once

#include "board_screen.h"
#include "game_replay.h"

class TExpectedGame {
public:
    // The person's (player 1's) cell; nothing once the game has ended.
    void PersonMove(int number);
    // The computer's reply at `level`, as the window chooses it; its cell.
    int ComputerReply(int level);
    bool Finished() const { return replay_.Result() != 0; }
    int Result() const { return replay_.Result(); }
    int Moves() const { return replay_.Moves(); }
    TShownBoard Shown() const { return ShownFor(replay_.Position()); }
    const TGameState& Position() const { return replay_.Position(); }

private:
    TGameReplay replay_;
};
