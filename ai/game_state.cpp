#include "game_state.h"

#include "board_position.h"

TGameState TGameState::Start() {
    TGameState state;
    std::fill(state.Cells + 1, state.Cells + 19, 9);
    return state;
}

TGameState StateOf(const TBoardPosition& board, int32_t toMove) {
    TGameState state;
    std::copy(board.CellCount, board.CellCount + 19, state.Cells);
    std::copy(board.BaseCount, board.BaseCount + 3, state.Bases);
    std::copy(board.Tuz, board.Tuz + 3, state.Tuz);
    state.ToMove = toMove;
    return state;
}
