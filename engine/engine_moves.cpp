#include "engine_moves.h"

bool PlayCheckedMove(TGameState& state, int32_t cell, std::string& reason, bool passAsRulesAllow) {
    const int32_t mover = state.ToMove;
    if (cell < 0 || cell > kRowCells) {
        reason = "cell " + std::to_string(cell) + " is not 0..9";
        return false;
    }
    if (StateGameResult(state) != 0) {
        reason = "the game is over";
        return false;
    }
    const bool hasBall = NonEmptyCells(state, mover) > 0;
    if (cell == 0 && hasBall && !(passAsRulesAllow && IsLegalChoice(state, 0))) {
        reason = "a pass while the side to move has a ball";
        return false;
    }
    if (cell != 0 && state.Cells[PlayerPit[mover][cell]] <= 0) {
        reason = "cell " + std::to_string(cell) + " is empty";
        return false;
    }
    PlayStateMove(state, cell);
    return true;
}
