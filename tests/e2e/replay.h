// The rules engine's own account of a game: the same moves played on a
// position of its own, the computer's replies chosen by the same opponent
// at the same level; what the board should show after each.
#pragma once

#include <cstdint>
#include <memory>

#include "board_position.h"
#include "board_screen.h"

class TReplay {
public:
    TReplay();
    // The person's (player 1's) cell; false once the game has ended.
    void PersonMove(int number);
    // The computer's reply at `level`, as the window chooses it; its cell.
    int ComputerReply(int level);
    bool Finished() const { return position_.Finished; }
    int Result() const { return result_; }
    int Moves() const { return moves_; }
    TShownBoard Shown() const { return ShownFor(position_); }
    const TBoardPosition& Position() const { return position_; }

private:
    TSilentBoardView view_;
    TBoardPosition position_;
    int result_ = 0;
    int moves_ = 0;
};
