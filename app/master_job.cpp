#include "master_job.h"

#include <QEventLoop>
#include <QMetaObject>
#include <utility>

TMasterJob::TMasterJob(TMoveSearch search, TGameState state, std::vector<TGameState> earlier,
                       int64_t timeMs, int32_t threads)
    : search_(std::move(search)),
      state_(state),
      earlier_(std::move(earlier)),
      timeMs_(timeMs),
      threads_(threads),
      thread_([this] { Run(); }) {}

TMasterJob::~TMasterJob() {
    stop_ = true;
    thread_.join();
    // Any answer still posted to this object is dropped with it.
}

void TMasterJob::Run() {
    TMasterLimits limits;
    limits.TimeMs = timeMs_;
    limits.Threads = threads_;
    limits.Stop = &stop_;
    int32_t cell = 0;
    try {
        cell = search_(state_, earlier_, limits);
    } catch (...) {
        // Out of memory for the search's tables, say: a legal move is
        // still better than a computer that never answers.
        cell = FirstNonEmptyCell(state_);
    }
    cell_ = cell;
    answered_ = true;
    // Posting to an object of another thread is safe; the slot runs on the
    // window's thread.
    QMetaObject::invokeMethod(
        this, [this] { emit Ended(); }, Qt::QueuedConnection);
}

std::optional<int32_t> TMasterJob::Wait() {
    QEventLoop loop;
    connect(this, &TMasterJob::Ended, &loop, &QEventLoop::quit);
    // Tested after connecting: an answer arriving from now on ends the loop.
    if (!answered_ && !stop_) {
        loop.exec();
    }
    if (!answered_) {
        // Stopped, or the loop was ended by a quitting application.
        Stop();
        return std::nullopt;
    }
    if (stop_) {
        return std::nullopt;
    }
    return cell_.load();
}

void TMasterJob::Stop() {
    stop_ = true;
    emit Ended();
}
