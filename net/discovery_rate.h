// How often a host answers the finders: a few answers at once, then a few
// a second, whoever asks. A query is a short datagram whose sender anyone
// can forge, and the answer is longer; without a limit a host could be
// made to flood another computer with answers it never asked for.
#pragma once

#include <cstdint>

class TAnswerRate {
public:
    static constexpr int32_t kBurst = 4;
    static constexpr int32_t kPerSecond = 4;

    explicit TAnswerRate(int32_t burst = kBurst, int32_t perSecond = kPerSecond);

    // Whether an answer may go at `nowMs`; counts it when it may.
    bool Allow(int64_t nowMs);

private:
    int32_t burst_;
    int32_t perSecond_;
    // Answers left, in thousandths, refilled with time; a clock that goes
    // back refills nothing.
    int64_t bucket_;
    int64_t lastMs_ = 0;
    bool started_ = false;
};
