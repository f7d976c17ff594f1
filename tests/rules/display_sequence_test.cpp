// The exact order of everything a move and a take-back show, pauses
// included: the animation is this order.
#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"

namespace {

using DisplaySequenceTest = BoardTest;

TEST_F(DisplaySequenceTest, CaptureAndItsTakeBack) {
    TMoveRecord record;
    board.MakeMove(1, 2, record);

    std::vector<ViewOp> move = {Count(2, 1)};
    for (int32_t cell = 3; cell <= 10; ++cell) {
        move.insert(move.end(), {Pause(50), Count(cell, 10)});
    }
    move.insert(move.end(), {Flash(10, 2), Base(1, 10), Count(10, 0)});
    EXPECT_EQ(view.log, move);

    view.log.clear();
    ASSERT_TRUE(board.UndoMove(record));
    std::vector<ViewOp> takeBack = {Base(1, 0), Count(10, 10)};
    for (int32_t cell = 10; cell >= 3; --cell) {
        takeBack.insert(takeBack.end(), {Pause(50), Count(cell, 9)});
    }
    takeBack.push_back(Count(2, 9));
    EXPECT_EQ(view.log, takeBack);
    EXPECT_EQ(Read(board), FromStart({}));
}

// Four balls from cell 7: through player 2's tuz (cell 8) into his base,
// then cell 9, and the last ball makes 3 in cell 10, which player 1 claims.
TEST_F(DisplaySequenceTest, TuzClaimThroughOpponentsTuzAndItsTakeBack) {
    const Position before = FromStart({{7, 4}, {8, 0}, {10, 2}}, 10, 11, 0, 8);
    ASSERT_EQ(before.Total(), 162);
    SetUpPosition(before);

    TMoveRecord record;
    board.MakeMove(1, 7, record);
    const std::vector<ViewOp> move = {
        Count(7, 1),  Pause(50),    Base(2, 12), Pause(50),    Count(9, 10),      Pause(50),
        Count(10, 3), Flash(10, 2), Base(1, 13), Count(10, 0), TuzMark(10, true),
    };
    EXPECT_EQ(view.log, move);
    EXPECT_EQ(board.Tuz[1], 1);

    view.log.clear();
    ASSERT_TRUE(board.UndoMove(record));
    const std::vector<ViewOp> takeBack = {
        TuzMark(10, false), Base(1, 10), Count(10, 3), Pause(50),   Count(10, 2),
        Pause(50),          Count(9, 9), Pause(50),    Base(2, 11), Count(7, 4),
    };
    EXPECT_EQ(view.log, takeBack);
    EXPECT_EQ(Read(board), before);
    EXPECT_TRUE(ViewsAgree());
}

TEST_F(DisplaySequenceTest, OneBallMoveAndItsTakeBackPauseOnlyOnTheWayBack) {
    SetUpPosition(FromStart({{14, 1}}, 0, 8));
    TMoveRecord record;
    board.MakeMove(2, 5, record);
    EXPECT_EQ(view.log, (std::vector<ViewOp>{Count(14, 0), Count(15, 10), Flash(15, 2)}));

    view.log.clear();
    ASSERT_TRUE(board.UndoMove(record));
    EXPECT_EQ(view.log, (std::vector<ViewOp>{Pause(50), Count(15, 9), Count(14, 1)}));
}

}  // namespace
