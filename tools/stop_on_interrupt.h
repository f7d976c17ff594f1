// The long builds' stop: Ctrl+C (or a plain kill) asks the build to end
// soon, at a point where what it has done so far is written and the next
// run goes on from it.
#pragma once

#include <atomic>
#include <csignal>

namespace stop_on_interrupt {

inline std::atomic<bool> requested{false};

extern "C" inline void OnSignal(int) {
    requested.store(true);
}

// From now on SIGINT and SIGTERM set the flag instead of ending the program.
inline std::atomic<bool>& Install() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return requested;
}

}  // namespace stop_on_interrupt
