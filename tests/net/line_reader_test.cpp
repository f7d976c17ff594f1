#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_reader.h"

namespace {

TEST(LineReader, CutsLinesWhereverTheBytesBreak) {
    TLineReader reader;
    std::vector<std::string> lines;
    for (const char* piece : {"mo", "ve 1 3", " 0 x\r\npi", "ng\n\nchat a", "b\n", "half"}) {
        EXPECT_EQ(reader.Feed(piece, 0, lines), ELineFault::None);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"move 1 3 0 x", "ping", "", "chat ab"}));
    EXPECT_EQ(reader.Pending(), 4u);
}

TEST(LineReader, RefusesALineOverTheLimitAndStaysRefused) {
    struct TCase {
        size_t Bytes;
        ELineFault Fault;
    };
    const TLineLimits limits{100, 64, 20};
    for (const TCase& c : {TCase{99, ELineFault::None}, TCase{100, ELineFault::None},
                           TCase{101, ELineFault::TooLong}}) {
        SCOPED_TRACE(c.Bytes);
        TLineReader reader(limits);
        std::vector<std::string> lines;
        EXPECT_EQ(reader.Feed(std::string(c.Bytes, 'a') + "\n", 0, lines), c.Fault);
        EXPECT_EQ(lines.size(), c.Fault == ELineFault::None ? 1u : 0u);
        if (c.Fault != ELineFault::None) {
            EXPECT_EQ(reader.Feed("ping\n", 0, lines), c.Fault);
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST(LineReader, ATenMegabyteLineIsRefusedWithoutBeingStored) {
    TLineReader reader;
    std::vector<std::string> lines;
    const std::string chunk(64 * 1024, 'x');
    ELineFault fault = ELineFault::None;
    size_t fed = 0;
    for (; fed < 10 * 1024 * 1024 && fault == ELineFault::None; fed += chunk.size()) {
        fault = reader.Feed(chunk, 0, lines);
        EXPECT_LE(reader.Pending(), TLineLimits().MaxLineBytes);
    }
    EXPECT_EQ(fault, ELineFault::TooLong);
    EXPECT_LE(fed, TLineLimits().MaxLineBytes + chunk.size());  // refused as soon as it passed
    EXPECT_EQ(reader.Pending(), 0u);
}

TEST(LineReader, AllowsABurstAndASteadyRateButNotAFlood) {
    const TLineLimits limits{100, 10, 20};  // 10 at once, one every 50 ms
    TLineReader reader(limits);
    std::vector<std::string> lines;
    std::string burst;
    for (int i = 0; i < 10; ++i) {
        burst += "ping\n";
    }
    EXPECT_EQ(reader.Feed(burst, 0, lines), ELineFault::None);
    for (int64_t ms = 50; ms <= 5000; ms += 50) {  // at the rate, for long
        ASSERT_EQ(reader.Feed("ping\n", ms, lines), ELineFault::None) << ms;
    }
    EXPECT_EQ(reader.Feed("ping\nping\n", 5000, lines), ELineFault::Flood);
    EXPECT_EQ(lines.size(), 10u + 100u);
}

}  // namespace
