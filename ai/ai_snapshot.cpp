#include "ai_snapshot.h"

#include "board_position.h"

TAiPosition AiSnapshot(const TBoardPosition& board) {
    TAiPosition pos;
    for (int32_t n = 1; n <= 9; ++n) {
        pos[n] = board.CellCount[n + 9];
        pos[n + 9] = board.CellCount[n];
    }
    pos[22] = board.Tuz[1];
    pos[21] = board.Tuz[2];
    pos[20] = board.BaseCount[1];
    pos[19] = board.BaseCount[2];
    return pos;
}
