// The master at work for the window: its reply, the positions it is given,
// and stopping it for a close or a new game.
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

std::optional<int32_t> TForm1::ThinkAsMaster(int32_t side) {
    TMoveSearch search = MasterSearch;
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
    TGameState position = game_.Position();
    position.ToMove = side;
    TMasterJob job(std::move(search), position, game_.EarlierPositions(), MoveTimeMs);
    const ScopedJob published(thinking_, job);
    return job.Wait();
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
