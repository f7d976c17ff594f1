/*
 * Plays a game's moves on a position of its own and keeps count, result and end flag to compare
 * with another showing of it.
 */
#include "replay.h"

#include "ai.h"
#include "ai_snapshot.h"
#include "tables.h"

TReplay::TReplay() : position_(view_) {
    InitTables();
    position_.OnGameEnd = [this](uint8_t result) {
        result_ = result;
        position_.Finished = true;
    };
    position_.NewGame();
}

void TReplay::PersonMove(int number) {
    TMoveRecord record;
    position_.MakeMove(1, number, record);
    ++moves_;
}

int TReplay::ComputerReply(int level) {
    TAi ai;
    // The opponent thinks on a snapshot; its choice reaches position_ only through MakeMove.
    ai.Position = AiSnapshot(position_);
    AiDepth = level;
    const int cell = ai.ChooseMove();
    TMoveRecord record;
    position_.MakeMove(2, cell, record);
    ++moves_;
    return cell;
}
