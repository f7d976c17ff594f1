#include "game_replay.h"

TGameReplay::TGameReplay(ERules rules) : positions_{TGameState::Start(rules)} {}

const TMoveRecord& TGameReplay::Play(int32_t player, int32_t number) {
    TGameState next = Position();
    records_.push_back(PlayMove(next, player, number));
    positions_.push_back(next);
    if (endedAfter_ < 0 && Result() != 0) {
        endedAfter_ = Moves();
    }
    return records_.back();
}

void TGameReplay::PlayFiled(const std::vector<TMoveRecord>& moves) {
    for (const TMoveRecord& move : moves) {
        Play(move.Player, move.StartNumber);
    }
}

void TGameReplay::SetUpPosition(const TGameState& position) {
    const ERules rules = Rules();
    positions_.back() = position;
    positions_.back().Rules = rules;
    if (endedAfter_ == Moves()) {
        endedAfter_ = -1;
    }
    if (endedAfter_ < 0 && Result() != 0) {
        endedAfter_ = Moves();
    }
}

void TGameReplay::TakeBack() {
    if (!records_.empty()) {
        records_.pop_back();
        positions_.pop_back();
    }
    if (endedAfter_ > Moves()) {
        endedAfter_ = -1;
    }
}
