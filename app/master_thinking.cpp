// The master at work for the window: its reply, the positions it is given,
// and stopping it for a close or a new game.
#include <algorithm>

#include "game_board.h"
#include "game_replay.h"
#include "main_window.h"
#include "scoped_flag.h"

namespace {

// Publishes the running job for the lifetime of a scope, so that a close
// or a new game handled meanwhile can stop it.
class ScopedJob {
public:
    ScopedJob(TMasterJob*& slot, TMasterJob& job) : slot_(slot) { slot_ = &job; }
    ~ScopedJob() { slot_ = nullptr; }
    ScopedJob(const ScopedJob&) = delete;
    ScopedJob& operator=(const ScopedJob&) = delete;

private:
    TMasterJob*& slot_;
};

}  // namespace

bool TForm1::PlaysMaster() const {
    return MasterLevel != nullptr && MasterLevel->isChecked();
}

std::optional<int32_t> TForm1::MasterReply() {
    if (closeConfirmed_) {
        return std::nullopt;  // the window is closing: nobody waits for a reply
    }
    return ThinkAsMaster(2);
}

std::optional<int32_t> TForm1::ThinkAsMaster(int32_t side) {
    TMasterSearch search = MasterSearch;
    if (!search) {
        if (!master_) {
            master_ = std::make_unique<TMaster>();
        }
        search = [master = master_.get()](const TGameState& state,
                                          const std::vector<TGameState>& earlier,
                                          const TMasterLimits& limits) {
            return master->ChooseMove(state, earlier, limits);
        };
    }
    TMasterJob job(std::move(search), Board->State(side), EarlierStates(), MoveTimeMs);
    const ScopedJob published(thinking_, job);
    return job.Wait();
}

// The positions before each filed move, oldest first, found by playing the
// filed moves again from the start on a board nobody sees.
std::vector<TGameState> TForm1::EarlierStates() const {
    TGameReplay replay;
    std::vector<TGameState> earlier;
    earlier.reserve(static_cast<size_t>(std::max(MoveTop - 1, 0)));
    for (int32_t i = 1; i < MoveTop; ++i) {
        const TMoveRecord& move = History[static_cast<size_t>(i)];
        TGameState before = replay.Position();
        before.ToMove = move.Player;
        earlier.push_back(before);
        replay.Play(move.Player, move.StartNumber);
    }
    return earlier;
}

void TForm1::StopThinking() {
    if (thinking_ != nullptr) {
        thinking_->Stop();
    }
}

bool TForm1::MayInterruptWork() const {
    return Thinking() && !askingNewGame_ && !newGamePending_ && !closeConfirmed_;
}

// The new game waits until the interrupted reply or hint has unwound: the
// position must not change under the code that started the thinking.
void TForm1::InterruptForNewGame() {
    if (closeConfirmed_) {
        return;
    }
    newGamePending_ = true;
    StopThinking();
}

void TForm1::StartPendingNewGame() {
    if (!newGamePending_) {
        return;
    }
    newGamePending_ = false;
    const ScopedFlag busy(working_);
    StartNewGame();
}
