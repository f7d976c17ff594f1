#include "time_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct TPlanCase {
    const char* Name;
    TMoveClock Clock;
    int64_t TargetMs;
    int64_t HardMs;
};

TEST(TimeManagerTest, PlansTargetAndHardLimit) {
    const TPlanCase cases[] = {
        // A minute, no increment: a thirtieth of what is left after the
        // reserve, four times that at most.
        {"sudden death", {60'000, 0, 0}, 1'998, 7'992},
        // Most of the increment is spent on top of the share.
        {"60 s + 1 s", {60'000, 1'000, 0}, 2'748, 10'992},
        {"5 min + 3 s", {300'000, 3'000, 0}, 12'248, 48'992},
        // The moves to go divide what is left instead of the guess.
        {"ten moves to go", {10'050, 0, 10}, 1'000, 4'000},
        // Before the last move of a period nearly everything may go.
        {"last move of a period", {10'050, 0, 1}, 9'000, 9'000},
        // An increment larger than the clock: never more than half of it.
        {"increment beyond the clock", {1'050, 5'000, 0}, 500, 500},
        // Nothing beyond the reserve: an answer at once, never a negative
        // time.
        {"within the reserve", {kClockReserveMs, 1'000, 0}, 0, 0},
        {"flag fallen", {-200, 0, 0}, 0, 0},
        {"negative increment ignored", {3'050, -500, 0}, 100, 400},
    };
    for (const TPlanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTimeBudget budget = PlanMoveTime(c.Clock);
        EXPECT_EQ(budget.TargetMs, c.TargetMs);
        EXPECT_EQ(budget.HardMs, c.HardMs);
    }
}

// Whatever the clock, the plan is ordered and leaves the reserve: a move
// never takes the last of the time.
TEST(TimeManagerTest, NeverSpendsTheReserve) {
    for (const int64_t remaining : {0, 1, 49, 50, 51, 200, 1'000, 7'777, 60'000, 5'400'000}) {
        for (const int64_t increment : {0, 10, 1'000, 30'000}) {
            for (const int32_t togo : {0, 1, 2, 5, 40, 1000}) {
                const TTimeBudget budget = PlanMoveTime({remaining, increment, togo});
                SCOPED_TRACE(std::to_string(remaining) + "+" + std::to_string(increment) + "/" +
                             std::to_string(togo));
                EXPECT_GE(budget.TargetMs, 0);
                EXPECT_LE(budget.TargetMs, budget.HardMs);
                EXPECT_LE(budget.HardMs, std::max<int64_t>(remaining - kClockReserveMs, 0));
            }
        }
    }
}

// Spending the plan move after move with the increment given back never
// lets the clock fall, and uses a fair share of it.
TEST(TimeManagerTest, AGameOfHardLimitsKeepsTheFlag) {
    for (const TMoveClock start :
         {TMoveClock{60'000, 1'000, 0}, TMoveClock{300'000, 3'000, 0}, TMoveClock{5'000, 0, 0}}) {
        int64_t remaining = start.RemainingMs;
        for (int32_t move = 0; move < 200; ++move) {
            remaining += start.IncrementMs - PlanMoveTime({remaining, start.IncrementMs, 0}).HardMs;
            ASSERT_GE(remaining, kClockReserveMs) << move;
        }
    }
}

TEST(TimeManagerTest, IterationCutoffStretchesWhileUnsettled) {
    struct TCase {
        TTimeBudget Budget;
        bool Changed;
        int64_t Cutoff;
    } const cases[] = {
        {{1'000, 4'000}, false, 1'000},
        {{1'000, 4'000}, true, 1'500},
        {{1'000, 1'200}, true, 1'200},  // never past the hard limit
        {{0, 0}, true, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IterationCutoffMs(c.Budget, c.Changed), c.Cutoff);
    }
}

}  // namespace
