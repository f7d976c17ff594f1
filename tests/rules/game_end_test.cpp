#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"

namespace {

struct EndCase {
    const char* name;
    Position position;
    uint8_t expected;
};

const EndCase kEndCases[] = {
    {"StartGoesOn", FromStart({}), 0},
    {"Player1Above81Wins", Board(0, {{10, 80}}, 82, 0), 1},
    {"Player1At81WhileOpponentHoldsABallGoesOn", Board(0, {{1, 80}, {18, 1}}, 81, 0), 0},
    {"Player2Above81Wins", Board(0, {{1, 80}}, 0, 82), 2},
    {"Player2At81AndLowerRowEmptyDraws", Board(0, {{12, 81}}, 0, 81), 3},
    {"Player1At81AndUpperRowEmptyDraws", Board(0, {{4, 81}}, 81, 0), 3},
    {"EmptyRowBelow81GoesOn", Board(0, {{10, 100}}, 40, 22), 0},
    {"EmptyUpperRowBelow81GoesOn", Board(0, {{3, 100}}, 22, 40), 0},
    {"BothBasesAt81Draw", Board(0, {}, 81, 81), 3},
};

using GameEndTest = BoardTest;

TEST_F(GameEndTest, ResultCodes) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        SetUpPosition(c.position);
        EXPECT_EQ(board.CheckGameEnd(), c.expected);
    }
}

TEST_F(GameEndTest, AnyBallInLowerRowStopsPlayer2sDraw) {
    for (int32_t cell = 1; cell <= 9; ++cell) {
        SCOPED_TRACE(cell);
        SetUpPosition(Board(0, {{cell, 1}, {15, 80}}, 0, 81));
        EXPECT_EQ(board.CheckGameEnd(), 0);
    }
}

TEST_F(GameEndTest, CountNonEmptyPitsSeesOnlyTheOwnRow) {
    SetUpPosition(Board(0, {{1, 1}, {9, 5}, {10, 2}, {11, 0}, {18, 1}, {14, 3}}, 70, 80));
    EXPECT_EQ(board.CountNonEmptyPits(1), 2);
    EXPECT_EQ(board.CountNonEmptyPits(2), 3);
    EXPECT_EQ(board.CountNonEmptyPits(0), 0);
    EXPECT_EQ(board.CountNonEmptyPits(3), 0);
    SetUpPosition(Board(0, {{12, 81}}, 0, 81));
    EXPECT_EQ(board.CountNonEmptyPits(1), 0);
    EXPECT_EQ(board.CountNonEmptyPits(2), 1);
}

class MakeMoveTest : public BoardTest {
protected:
    MakeMoveTest() {
        board.OnGameEnd = [this](uint8_t result) {
            results.push_back(result);
            board.Finished = true;  // what the game flow does
        };
    }
    std::vector<uint8_t> results;
};

TEST_F(MakeMoveTest, FiresOnGameEndOnlyWhenTheMoveEndsTheGame) {
    // One ball from cell 9 makes 10 in cell 10: player 1's base reaches 82.
    const Position before = Board(0, {{9, 1}, {10, 9}, {15, 8}}, 72, 72);
    SetUpPosition(before);
    TMoveRecord record;
    board.MakeMove(2, 6, record);  // player 2 sows a little first: no end yet
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(board.UndoMove(record));

    board.MakeMove(1, 9, record);
    EXPECT_EQ(results, std::vector<uint8_t>{1});
    EXPECT_EQ(board.BaseCount[1], 82);

    // Taking the winning move back restores the position but not the game.
    ASSERT_TRUE(board.UndoMove(record));
    EXPECT_EQ(Read(board), before);
    EXPECT_TRUE(board.Finished);
}

TEST_F(MakeMoveTest, FinishedRefusesEverything) {
    const Position before = Board(0, {{12, 81}}, 0, 81);
    SetUpPosition(before);
    board.Finished = true;
    TMoveRecord record = Untouched();
    board.MakeMove(2, 3, record);
    EXPECT_TRUE(record == Untouched());
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Read(board), before);
}

TEST_F(MakeMoveTest, PassStillRunsTheEndTest) {
    SetUpPosition(Board(0, {{12, 81}}, 0, 81));
    TMoveRecord record;
    board.MakeMove(1, 4, record);  // player 1 has no ball: a pass
    EXPECT_EQ(record.Balls, 0);
    EXPECT_EQ(results, std::vector<uint8_t>{3});
}

TEST_F(GameEndTest, MakeMoveWithoutHandlerJustReturns) {
    SetUpPosition(Board(0, {{12, 81}}, 0, 81));
    TMoveRecord record;
    board.MakeMove(1, 4, record);
    EXPECT_EQ(record.Balls, 0);
    EXPECT_FALSE(board.Finished);
}

}  // namespace
