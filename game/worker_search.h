// One search at a time on a worker thread of its own, whose answer is
// posted to the driver's thread. Stop() drops the answer at once and
// tells the search to return; the thread is joined at the next Start or
// with this object, so no thread outlives it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "seat.h"

class TWorkerSearch {
public:
    // The search: a cell, reading `stop` as often as it can.
    using TSearch = std::function<int32_t(const std::atomic<bool>& stop)>;

    explicit TWorkerSearch(TPoster post) : post_(std::move(post)) {}
    ~TWorkerSearch();
    TWorkerSearch(const TWorkerSearch&) = delete;
    TWorkerSearch& operator=(const TWorkerSearch&) = delete;

    // Stops a search under way, then starts `search`; `answer` hears its
    // result on the driver's thread unless Stop() comes first.
    void Start(TSearch search, TSeatAnswer answer);
    void Stop();
    bool Running() const { return gate_ && gate_->open; }

private:
    // Shared with the posted answer, which may arrive after a Stop().
    struct TGate {
        bool open = true;  // read and written on the driver's thread only
        std::atomic<bool> stop{false};
    };

    TPoster post_;
    std::shared_ptr<TGate> gate_;
    std::thread thread_;
};
