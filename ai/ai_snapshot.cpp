#include "ai_snapshot.h"

TAiPosition MoverSnapshot(const TGameState& state) {
    const int32_t mover = state.ToMove;
    const int32_t other = OtherPlayer[mover];
    TAiPosition pos;
    for (int32_t n = 1; n <= kRowCells; ++n) {
        pos[n] = state.Cells[PlayerPit[mover][n]];
        pos[n + kRowCells] = state.Cells[PlayerPit[other][n]];
    }
    pos[AiBaseSlot(1)] = state.Bases[mover];
    pos[AiBaseSlot(2)] = state.Bases[other];
    pos[AiTuzSlot(1)] = state.Tuz[mover];
    pos[AiTuzSlot(2)] = state.Tuz[other];
    return pos;
}
