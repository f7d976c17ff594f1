#include "discovery_rate.h"

#include <algorithm>

TAnswerRate::TAnswerRate(int32_t burst, int32_t perSecond)
    : burst_(burst), perSecond_(perSecond), bucket_(int64_t{burst} * 1000) {}

bool TAnswerRate::Allow(int64_t nowMs) {
    if (started_ && nowMs > lastMs_) {
        // Milliseconds times answers a second are thousandths of an answer.
        const int64_t refill = std::min<int64_t>(nowMs - lastMs_, 3600000) * perSecond_;
        bucket_ = std::min(bucket_ + refill, int64_t{burst_} * 1000);
    }
    if (!started_ || nowMs > lastMs_) {
        lastMs_ = nowMs;
    }
    started_ = true;
    if (bucket_ < 1000) {
        return false;
    }
    bucket_ -= 1000;
    return true;
}
