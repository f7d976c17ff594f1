// How often a host answers the finders: ten answers at once, then ten a
// second, whoever asks. A query is a short datagram whose sender anyone
// can forge, and the answer is longer; without a limit a host could be
// made to flood another computer with answers it never asked for. This
// keeps that under 2.5 KB a second, and still answers every finder of a
// class of twenty who all look at once (each asks every 2 s).
#pragma once

#include <cstdint>

class TAnswerRate {
public:
    static constexpr int32_t kBurst = 10;
    static constexpr int32_t kPerSecond = 10;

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
