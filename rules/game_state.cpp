#include "game_state.h"

TGameState TGameState::Start(ERules rules) {
    TGameState state;
    std::fill(state.Cells + 1, state.Cells + kBoardCells + 1, kStartBalls);
    state.Rules = rules;
    return state;
}

TFinalScore FinalScore(const TGameState& state) {
    TFinalScore score;
    const bool rowsCount = state.Rules == ERules::Tournament && IsPlayer(state.ToMove) &&
                           NonEmptyCells(state, state.ToMove) == 0;
    for (int32_t player = 1; player <= 2; ++player) {
        score.Balls[player] = state.Bases[player] + (rowsCount ? RowBalls(state.Cells, player) : 0);
    }
    return score;
}

bool IsLegalChoice(const TGameState& state, int32_t number) {
    if (state.Rules == ERules::Program) {
        return true;
    }
    return IsCellNumber(number) && IsPlayer(state.ToMove) &&
           state.Cells[PlayerPit[state.ToMove][number]] > 0;
}

std::vector<int32_t> PlayableCells(const TGameState& state) {
    std::vector<int32_t> cells;
    for (int32_t number = 1; number <= kRowCells; ++number) {
        if (state.Cells[PlayerPit[state.ToMove][number]] > 0) {
            cells.push_back(number);
        }
    }
    return cells;
}

TStateMoveEffect PlayStateMove(TGameState& state, int32_t number) {
    TStateMoveEffect effect;
    const int32_t mover = state.ToMove;
    state.ToMove = OtherPlayer[mover];
    if (!IsCellNumber(number)) {
        return effect;
    }
    const int32_t start = PlayerPit[mover][number];
    const int32_t balls = state.Cells[start];
    if (balls <= 0) {
        return effect;
    }
    TSilentSowing silent;
    effect.Balls = balls;
    effect.LastCell = Sow(state.Counts(), start, silent);
    effect.Captured = SettleLastCell(state.Counts(), mover, effect.LastCell);
    return effect;
}

TMoveRecord PlayMove(TGameState& state, int32_t player, int32_t number) {
    TMoveRecord record;
    record.Player = player;
    record.StartNumber = number;
    if (!IsPlayer(player)) {
        return record;  // nobody's move: nothing happens
    }
    state.ToMove = player;
    const TStateMoveEffect effect = PlayStateMove(state, number);
    record.StartCell = IsCellNumber(number) ? PlayerPit[player][number] : 0;
    record.Balls = effect.Balls;
    record.Captured = effect.Captured;
    record.LastCell = effect.LastCell;
    record.LastNumber = effect.LastCell != 0 ? CellNumber(effect.LastCell) : 0;
    return record;
}
