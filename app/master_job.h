// One search of the master on a thread of its own, for the computer's
// reply or a hint.
//
// The job owns copies of everything the search reads, so the window may
// change under it. The window waits for the answer in a local event loop
// (as Delay does), so it keeps painting and handling input meanwhile.
// Stop() ends the wait at once and tells the search to return; the
// destructor stops the search and joins its thread, so no thread outlives
// the job.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "computer_seats.h"
#include "game_state.h"
#include "master.h"

class TMasterJob : public QObject {
    Q_OBJECT
public:
    TMasterJob(TMoveSearch search, TGameState state, std::vector<TGameState> earlier,
               int64_t timeMs, int32_t threads = 1);
    ~TMasterJob() override;
    TMasterJob(const TMasterJob&) = delete;
    TMasterJob& operator=(const TMasterJob&) = delete;

    // Handles window events until the search has answered or Stop() has
    // been called. The answer (a cell number 1..9, 0 for a pass), or
    // nothing when the job was stopped first.
    std::optional<int32_t> Wait();
    // Asks the search to return at once and ends the wait.
    void Stop();

signals:
    // The search has answered or the job was stopped; on the window's thread.
    void Ended();

private:
    void Run();

    TMoveSearch search_;
    TGameState state_;
    std::vector<TGameState> earlier_;
    int64_t timeMs_;
    int32_t threads_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    std::atomic<int32_t> cell_{0};
    std::thread thread_;  // last: it starts once every other member exists
};
