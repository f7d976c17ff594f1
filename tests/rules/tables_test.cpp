#include <gtest/gtest.h>

#include "tables.h"

namespace {

struct CellRow {
    int32_t cell, next, prev, owner;
};

// The ends of both rows, where the wrap and the change of owner happen.
constexpr CellRow kRowEnds[] = {
    {1, 2, 18, 1},
    {9, 10, 8, 1},
    {10, 11, 9, 2},
    {18, 1, 17, 2},
};

TEST(Tables, RowEndsWrapAndChangeOwner) {
    for (const CellRow& row : kRowEnds) {
        SCOPED_TRACE(row.cell);
        EXPECT_EQ(NextPit[row.cell], row.next);
        EXPECT_EQ(PrevPit[row.cell], row.prev);
        EXPECT_EQ(PitOwner[row.cell], row.owner);
        EXPECT_EQ(PitRule::NextPit(row.cell), row.next);
        EXPECT_EQ(PitRule::PrevPit(row.cell), row.prev);
    }
    EXPECT_EQ(OtherPlayer[1], 2);
    EXPECT_EQ(OtherPlayer[2], 1);
    EXPECT_EQ(PlayerPit[1][1], 1);
    EXPECT_EQ(PlayerPit[1][9], 9);
    EXPECT_EQ(PlayerPit[2][1], 10);
    EXPECT_EQ(PlayerPit[2][9], 18);

    for (int32_t cell = 1; cell <= 18; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(PrevPit[NextPit[cell]], cell);
        int32_t walked = cell;
        for (int step = 0; step < 18; ++step) {
            walked = NextPit[walked];
        }
        EXPECT_EQ(walked, cell);
        const int32_t owner = PitOwner[cell];
        EXPECT_EQ(PlayerPit[owner][CellNumber(cell)], cell);
    }
}

}  // namespace
