#include "level_choice.h"

#include "ai.h"
#include "ai_snapshot.h"
#include "simulated_move.h"

namespace {

// The moves a look-ahead of `levels` half-moves plays or scores from
// `pos`, `player` to move: every cell holding a ball, and below each the
// replies while levels remain.
int64_t LookAheadMoves(const TAiPosition& pos, int32_t player, int32_t levels) {
    int64_t moves = 0;
    for (int32_t number = 1; number <= kRowCells; ++number) {
        if (pos[PlayerPit[player][number]] <= 0) {
            continue;
        }
        ++moves;
        if (levels > 1) {
            TAiPosition next;
            PlayAiMove(pos, player, number, next);
            moves += LookAheadMoves(next, OtherPlayer[player], levels - 1);
        }
    }
    return moves;
}

}  // namespace

TLevelAnswer ChooseAtLevel(const TGameState& state, int32_t level) {
    TAi ai;
    ai.Position = MoverSnapshot(state);
    TLevelAnswer answer;
    answer.Cell = ai.ChooseMove(level);
    if (answer.Cell != 0) {
        answer.Score = ai.Search(ai.Position, 1, 1, answer.Cell, level);
        answer.Nodes = LookAheadMoves(ai.Position, 1, level);
    }
    return answer;
}
