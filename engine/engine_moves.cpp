#include "engine_moves.h"

#include <algorithm>

#include "board_position.h"
#include "tables.h"

namespace {

// The rules work on a board; a silent one carries out a move at once.
class TQuietBoard {
public:
    explicit TQuietBoard(const TGameState& state) : board_(view_) {
        std::copy(state.Cells, state.Cells + 19, board_.CellCount);
        std::copy(state.Bases, state.Bases + 3, board_.BaseCount);
        std::copy(state.Tuz, state.Tuz + 3, board_.Tuz);
    }

    TBoardPosition& Board() { return board_; }

private:
    TSilentBoardView view_;
    TBoardPosition board_;
};

}  // namespace

bool HasBall(const TGameState& state, int32_t player) {
    for (int32_t number = 1; number <= 9; ++number) {
        if (state.Cells[PlayerPit[player][number]] > 0) {
            return true;
        }
    }
    return false;
}

int32_t GameResultOf(const TGameState& state) {
    TQuietBoard quiet(state);
    return quiet.Board().CheckGameEnd();
}

bool PlayMove(TGameState& state, int32_t cell, std::string& reason) {
    const int32_t mover = state.ToMove;
    if (cell < 0 || cell > 9) {
        reason = "cell " + std::to_string(cell) + " is not 0..9";
        return false;
    }
    if (GameResultOf(state) != 0) {
        reason = "the game is over";
        return false;
    }
    const bool hasBall = HasBall(state, mover);
    if (cell == 0) {
        if (hasBall) {
            reason = "a pass while the side to move has a ball";
            return false;
        }
        state.ToMove = OtherPlayer[mover];
        return true;
    }
    if (state.Cells[PlayerPit[mover][cell]] <= 0) {
        reason = "cell " + std::to_string(cell) + " is empty";
        return false;
    }
    TQuietBoard quiet(state);
    TMoveRecord record;
    quiet.Board().DoMove(mover, cell, record);
    state = StateOf(quiet.Board(), OtherPlayer[mover]);
    return true;
}
