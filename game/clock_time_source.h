// Where the game's clocks read the time. The program reads a steady clock;
// tests put a time of their own in its place and move it on themselves, so
// that no test waits.
#pragma once

#include <cstdint>

class TClockTimeSource {
public:
    virtual ~TClockTimeSource() = default;
    // Milliseconds from any fixed start; never goes back.
    virtual int64_t NowMs() const = 0;
};

// The machine's steady clock, which no change of the wall clock moves.
class TSteadyTimeSource final : public TClockTimeSource {
public:
    int64_t NowMs() const override;
};
