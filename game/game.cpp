#include "game.h"

#include <utility>

namespace {

constexpr std::size_t kFirstHistoryLength = 200;
// From this entry on, filing a move makes the history this much longer
// than the entry it is filed at.
constexpr int32_t kHistoryGrowthFrom = 200;
constexpr int32_t kHistoryHeadroom = 204;

}  // namespace

TGame::TGame() : history_(kFirstHistoryLength) {
    ResetClocks();
}

// Both clocks full, as at the start of a game under the control.
void TGame::ResetClocks() {
    TClockState full;
    for (int32_t player = 1; player <= 2; ++player) {
        full.RemainingMs[player] = control_.HasClock() ? control_.TimeGivenBy(0) : 0;
    }
    clocks_.assign(static_cast<std::size_t>(Moves()) + 1, full);
}

void TGame::SetRules(ERules rules) {
    nextRules_ = rules;
    if (Moves() == 0 && rules != Rules()) {
        replay_ = TGameReplay(rules);
        NotifyState();
    }
}

void TGame::SetTimeControl(const TTimeControl& control) {
    control_ = control;
    if (Moves() == 0) {
        ResetClocks();
    }
    NotifyState();
}

void TGame::SetClockAfterLastMove(const TClockState& state) {
    clocks_.back() = state;
}

void TGame::LoadClocks(const TTimeControl& control, const std::vector<int64_t>& leftAfter) {
    control_ = control;
    ResetClocks();
    if (!control_.HasClock()) {
        return;
    }
    for (int32_t move = 1; move <= Moves(); ++move) {
        TClockState state = clocks_[static_cast<std::size_t>(move) - 1];
        const int32_t player = history_[static_cast<std::size_t>(move)].Player;
        ++state.Moves[player];
        const std::size_t at = static_cast<std::size_t>(move) - 1;
        if (at < leftAfter.size() && leftAfter[at] >= 0) {
            state.RemainingMs[player] = leftAfter[at];
        }
        clocks_[static_cast<std::size_t>(move)] = state;
    }
}

void TGame::EndOnTime(int32_t flagged, int32_t result) {
    lostOnTime_ = flagged;
    timeResult_ = result;
    finished_ = true;
    NotifyState();
}

int32_t TGame::Result() const {
    return timeResult_ != 0 ? timeResult_ : replay_.Result();
}

int32_t TGame::PlayerToMove() const {
    if (Moves() == 0) {
        return playComputer_ ? 1 : 0;
    }
    return OtherPlayer[history_[static_cast<std::size_t>(Moves())].Player];
}

std::vector<TGameState> TGame::EarlierPositions() const {
    std::vector<TGameState> earlier;
    earlier.reserve(static_cast<std::size_t>(Moves()));
    for (int32_t moves = 0; moves < Moves(); ++moves) {
        TGameState before = PositionAfter(moves);
        before.ToMove = history_[static_cast<std::size_t>(moves) + 1].Player;
        earlier.push_back(before);
    }
    return earlier;
}

void TGame::MarkStarted() {
    if (!started_) {
        started_ = true;
        NotifyState();
    }
}

const TMoveRecord& TGame::Play(int32_t player, int32_t number) {
    reviewed_ = -1;
    const TMoveRecord& record = replay_.Play(player, number);
    File(record);
    clocks_.push_back(clocks_.back());
    // The very move that was taken back keeps the rest to play again; any
    // other move starts a new line of play.
    if (!redo_.empty() && redo_.back().Player == player && redo_.back().StartNumber == number) {
        redo_.pop_back();
    } else {
        redo_.clear();
    }
    started_ = true;
    finished_ = finished_ || replay_.Result() != 0;
    NotifyMoves(Moves());
    return record;
}

void TGame::File(const TMoveRecord& record) {
    const int32_t at = Moves();  // the replay has the move already
    // Grown before the store, so that every entry lies inside the array.
    if (at >= kHistoryGrowthFrom) {
        history_.resize(static_cast<std::size_t>(at) + kHistoryHeadroom);
    }
    history_[static_cast<std::size_t>(at)] = record;
}

bool TGame::TakeBack() {
    if (Moves() == 0) {
        return false;
    }
    reviewed_ = -1;
    redo_.push_back(replay_.Records().back());
    replay_.TakeBack();
    clocks_.pop_back();
    // A game lost on time is open again with the move taken back.
    lostOnTime_ = 0;
    timeResult_ = 0;
    // Taking back the move that ended the game opens it again: whoever is
    // to move plays on from there.
    finished_ = finished_ && replay_.Result() != 0;
    NotifyMoves(MoveTop());
    return true;
}

std::optional<TMoveRecord> TGame::NextRedo() const {
    if (redo_.empty()) {
        return std::nullopt;
    }
    return redo_.back();
}

std::optional<TMoveRecord> TGame::Redo() {
    const std::optional<TMoveRecord> next = NextRedo();
    if (next) {
        return Play(next->Player, next->StartNumber);
    }
    return std::nullopt;
}

void TGame::NewGame() {
    ClearExtras();
    replay_ = TGameReplay(nextRules_);
    ResetClocks();
    started_ = false;
    finished_ = false;
    NotifyMoves(1);
}

void TGame::ClearExtras() {
    reviewed_ = -1;
    lostOnTime_ = 0;
    timeResult_ = 0;
    redo_.clear();
    openedTags_.clear();
    openedResult_ = {};
}

void TGame::SetPlayComputer(bool playComputer) {
    playComputer_ = playComputer;
    NotifyState();
}

void TGame::SetLevel(ELevel level) {
    level_ = level;
    NotifyState();
}

void TGame::Review(int32_t moves) {
    const int32_t reviewed = moves < 0 || moves >= Moves() ? -1 : moves;
    if (reviewed != reviewed_) {
        reviewed_ = reviewed;
        NotifyState();
    }
}

void TGame::PlayOnFromReview() {
    const int32_t moves = reviewed_;
    if (moves < 0) {
        return;
    }
    reviewed_ = -1;
    while (Moves() > moves) {
        replay_.TakeBack();
        clocks_.pop_back();
    }
    lostOnTime_ = 0;
    timeResult_ = 0;
    finished_ = replay_.Result() != 0;
    redo_.clear();
    NotifyMoves(moves + 1);
}

void TGame::Load(const std::vector<TMoveRecord>& moves, bool finished, ERules rules) {
    ClearExtras();
    replay_ = TGameReplay(rules);
    nextRules_ = rules;
    control_ = {};
    for (const TMoveRecord& move : moves) {
        File(replay_.Play(move.Player, move.StartNumber));
    }
    ResetClocks();
    finished_ = finished;
    started_ = !moves.empty();
    NotifyMoves(1);
}

void TGame::RestoreStarted(bool started) {
    started_ = started;
    NotifyState();
}

void TGame::SetUpPosition(const TGameState& position, bool finished) {
    TGameState composed = position;
    composed.ToMove = Position().ToMove;
    replay_.SetUpPosition(composed);
    finished_ = finished;
    NotifyState();
}

void TGame::SetOpenedTags(std::vector<TRecordTag> tags) {
    openedTags_ = std::move(tags);
}

void TGame::NotifyMoves(int32_t first) {
    if (listener_ != nullptr) {
        listener_->MovesChanged(first);
    }
}

void TGame::NotifyState() {
    if (listener_ != nullptr) {
        listener_->StateChanged();
    }
}
