// Sets a flag for the lifetime of a scope and gives it back its earlier
// value on every way out, early returns and exceptions included; then runs
// an optional follow-up.
#pragma once

#include <functional>
#include <utility>

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, std::function<void()> afterwards = {})
        : flag_(flag), earlier_(flag), afterwards_(std::move(afterwards)) {
        flag_ = true;
    }
    ~ScopedFlag() {
        flag_ = earlier_;
        if (afterwards_) {
            afterwards_();
        }
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool earlier_;
    std::function<void()> afterwards_;
};
