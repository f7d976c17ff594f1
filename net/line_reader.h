// The peer's bytes cut into lines, with the two limits every connection
// keeps: the length of a line and the rate of lines. A line over the limit
// is refused as soon as its bytes pass the limit, never stored whole; a
// peer that sends lines faster than the rate allows, beyond a short burst,
// is refused too. Either fault is final: the reader takes nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TLineLimits {
    size_t MaxLineBytes = 16 * 1024;  // a resumed game of 2,000 moves fits
    int32_t BurstLines = 64;          // lines at once before the rate counts
    int32_t LinesPerSecond = 20;      // lines a second over time
};

enum class ELineFault { None, TooLong, Flood };

class TLineReader {
public:
    explicit TLineReader(TLineLimits limits = {});

    // Adds `bytes`, received at `nowMs`, and appends the lines they complete
    // to `lines` (without the line end; a CR before it is dropped). Stops at
    // the first fault and returns it; after a fault every call returns it.
    ELineFault Feed(std::string_view bytes, int64_t nowMs, std::vector<std::string>& lines);

    ELineFault Fault() const { return fault_; }
    // The bytes of the line not yet ended.
    size_t Pending() const { return partial_.size(); }

private:
    bool TakeLine(int64_t nowMs);

    TLineLimits limits_;
    std::string partial_;
    ELineFault fault_ = ELineFault::None;
    // The rate as a bucket of thousandths of a line, refilled with time.
    int64_t bucket_ = 0;
    int64_t bucketTimeMs_ = 0;
    bool bucketStarted_ = false;
};
