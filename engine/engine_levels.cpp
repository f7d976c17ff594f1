#include "engine_levels.h"

#include "ai.h"
#include "simulated_move.h"
#include "tables.h"

namespace {

// The opponent reads its level from a global; put it back afterwards so
// that nothing else sees the engine's choice.
class TLevelScope {
public:
    explicit TLevelScope(int32_t level) : saved_(AiDepth) { AiDepth = level; }
    ~TLevelScope() { AiDepth = saved_; }
    TLevelScope(const TLevelScope&) = delete;
    TLevelScope& operator=(const TLevelScope&) = delete;

private:
    int32_t saved_;
};

// The moves a look-ahead of `levels` half-moves plays or scores from
// `pos`, `player` to move: every cell holding a ball, and below each the
// replies while levels remain.
int64_t LookAheadMoves(const TAiPosition& pos, int32_t player, int32_t levels) {
    int64_t moves = 0;
    for (int32_t number = 1; number <= 9; ++number) {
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

TAiPosition MoverSnapshot(const TGameState& state) {
    const int32_t mover = state.ToMove;
    const int32_t other = OtherPlayer[mover];
    TAiPosition pos;
    for (int32_t n = 1; n <= 9; ++n) {
        pos[n] = state.Cells[PlayerPit[mover][n]];
        pos[n + 9] = state.Cells[PlayerPit[other][n]];
    }
    pos[AiBaseSlot(1)] = state.Bases[mover];
    pos[AiBaseSlot(2)] = state.Bases[other];
    pos[AiTuzSlot(1)] = state.Tuz[mover];
    pos[AiTuzSlot(2)] = state.Tuz[other];
    return pos;
}

TLevelAnswer ChooseAtLevel(const TGameState& state, int32_t level) {
    const TLevelScope scope(level);
    TAi ai;
    ai.Position = MoverSnapshot(state);
    TLevelAnswer answer;
    answer.Cell = ai.ChooseMove();
    if (answer.Cell != 0) {
        answer.Score = ai.Search(ai.Position, 1, 1, answer.Cell);
        answer.Nodes = LookAheadMoves(ai.Position, 1, level);
    }
    return answer;
}
