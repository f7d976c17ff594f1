#include "expected_game.h"

#include "level_choice.h"

void TExpectedGame::PersonMove(int number) {
    if (!Finished()) {
        replay_.Play(1, number);
    }
}

int TExpectedGame::ComputerReply(int level) {
    if (Finished()) {
        return 0;
    }
    TGameState computerToMove = replay_.Position();
    computerToMove.ToMove = 2;
    const int cell = ChooseAtLevel(computerToMove, level).Cell;
    replay_.Play(2, cell);
    return cell;
}
