// The master at work for the window: its reply, the positions it is given,
// stopping it for a close or a new game, and its thinking on the person's
// time.
#include <thread>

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

TMaster& TForm1::Master() {
    if (!master_) {
        master_ = std::make_unique<TMaster>();
    }
    return *master_;
}

std::optional<int32_t> TForm1::ThinkAsMaster(int32_t side) {
    // The master belongs to one thread at a time: the pondering's thread,
    // told to stop when the command began, is joined here. What it stored
    // stays in the table for this search.
    if (ponder_) {
        ponder_->Stop();
    }
    TMoveSearch search = MasterSearch;
    if (!search) {
        search = [master = &Master()](const TGameState& state,
                                      const std::vector<TGameState>& earlier,
                                      const TMasterLimits& limits) {
            return master->ChooseMove(state, earlier, limits);
        };
    }
    TGameState position = game_.Position();
    position.ToMove = side;
    TMasterJob job(std::move(search), position, game_.EarlierPositions(), MoveTimeMs,
                   MasterThreads);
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

// The person's time: the window shown and at rest on the person's turn in a
// live game against the master, nothing else at work.
bool TForm1::MayPonder() const {
    return ponderOn_ && !MasterSearch && isVisible() && game_.PlayComputer() && PlaysMaster() &&
           !game_.Finished() && game_.PlayerToMove() == 1 && game_.Reviewed() < 0 && !working_ &&
           !Analysing() && !closeConfirmed_;
}

void TForm1::UpdatePondering() {
    if (!MayPonder()) {
        StopPondering();
        return;
    }
    TGameState position = game_.Position();
    position.ToMove = 1;
    if (Pondering() && ponder_->Opponent() == position) {
        return;  // thinking about this very position already
    }
    // Without memory for the master's tables or a thread for its search,
    // nothing is pondered: the person plays on as usual.
    try {
        if (!ponder_) {
            ponder_ = std::make_unique<TPonder>(Master());
        }
        TMasterLimits limits;
        limits.TimeMs = kLongestPonderMs;
        limits.Threads = MasterThreads;
        ponder_->Start(position, game_.EarlierPositions(), limits);
    } catch (const std::exception&) {
        StopPondering();
    }
}

// Told, not waited for: the command goes on at once, and the thread is
// joined where the master is needed next (a reply, a hint, the next
// pondering) or with the window.
void TForm1::StopPondering() {
    if (ponder_) {
        ponder_->RequestStop();
    }
}

int32_t TForm1::MaxMasterThreads() {
    return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

// One core is left to the window, so that the board moves smoothly while
// the master thinks.
int32_t TForm1::DefaultMasterThreads() {
    return std::max(1, MaxMasterThreads() - 1);
}
