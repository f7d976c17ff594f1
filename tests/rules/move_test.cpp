#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace {

struct MoveCase {
    std::string name;
    Position before;
    int32_t player;
    int32_t number;
    TMoveRecord expected;
    Position after;
};

std::vector<MoveCase> MoveCases() {
    return {
        {"StartPlayer1Number1StaysInOwnRow", FromStart({}), 1, 1, Record(1, 0, 9, 1, 9, 1, 9),
         FromStart(
             {{1, 1}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}})},
        {"StartPlayer1Number2CapturesTen", FromStart({}), 1, 2, Record(1, 10, 9, 2, 10, 2, 1),
         FromStart({{2, 1}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 0}},
                   10)},
        {"StartPlayer2Number1StaysInOwnRow", FromStart({}), 2, 1, Record(2, 0, 9, 10, 18, 1, 9),
         FromStart({{10, 1},
                    {11, 10},
                    {12, 10},
                    {13, 10},
                    {14, 10},
                    {15, 10},
                    {16, 10},
                    {17, 10},
                    {18, 10}})},
        {"OneBallLeavesItsCellAndCaptures", FromStart({{9, 1}}, 8), 1, 9,
         Record(1, 10, 1, 9, 10, 9, 1), FromStart({{9, 0}, {10, 0}}, 18)},
        {"TwentyBallsLapTheBoard", FromStart({{3, 20}, {17, 7}, {18, 0}}), 1, 3,
         Record(1, 0, 20, 3, 4, 3, 4), Board(10, {{3, 2}, {4, 11}, {17, 8}, {18, 1}})},
        {"Player1ClaimsTuz", FromStart({{8, 3}, {10, 2}}, 13), 1, 8, Record(1, 3, 3, 8, 10, 8, 1),
         FromStart({{8, 1}, {9, 10}, {10, 0}}, 16, 0, 1)},
        {"Player2ClaimsTuz", FromStart({{18, 4}, {3, 2}}, 0, 12), 2, 9,
         Record(2, 3, 4, 18, 3, 9, 3), FromStart({{18, 1}, {1, 10}, {2, 10}, {3, 0}}, 0, 15, 0, 3)},
        {"NoTuzOnNumberNine", FromStart({{9, 10}, {18, 2}}, 0, 6), 1, 9,
         Record(1, 0, 10, 9, 18, 9, 9),
         Board(10,
               {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 1}, {18, 3}}, 0,
               6)},
        {"NoSecondTuz", FromStart({{8, 3}, {10, 2}, {14, 0}}, 22, 0, 5), 1, 8,
         Record(1, 0, 3, 8, 10, 8, 1), FromStart({{8, 1}, {9, 10}, {10, 3}, {14, 0}}, 22, 0, 5)},
        {"NoTuzOnOpponentsTuzNumber", FromStart({{8, 3}, {10, 2}, {1, 0}}, 0, 22, 0, 1), 1, 8,
         Record(1, 0, 3, 8, 10, 8, 1), FromStart({{8, 1}, {9, 10}, {10, 3}, {1, 0}}, 0, 22, 0, 1)},
        {"BallsInEitherTuzGoToTheClaimantsBase",
         FromStart({{7, 0}, {11, 0}, {13, 4}}, 10, 13, 2, 7), 1, 5, Record(1, 0, 9, 5, 13, 5, 4),
         FromStart(
             {{5, 1}, {6, 10}, {7, 0}, {8, 10}, {9, 10}, {10, 10}, {11, 0}, {12, 10}, {13, 5}}, 11,
             14, 2, 7)},
        {"LastBallThroughTuzTakesNothing", FromStart({{9, 1}, {10, 0}}, 17, 0, 1), 1, 9,
         Record(1, 0, 1, 9, 10, 9, 1), FromStart({{9, 0}, {10, 0}}, 18, 0, 1)},
        {"ThreeInOwnRowStays", FromStart({{5, 3}, {7, 2}}, 13), 1, 5, Record(1, 0, 3, 5, 7, 5, 7),
         FromStart({{5, 1}, {6, 10}, {7, 3}}, 13)},
        {"EmptyCellPasses", FromStart({{3, 0}}, 9), 1, 3, Record(1, 0, 0, 3, 0, 3, 0),
         FromStart({{3, 0}}, 9)},
        {"NumberZeroPasses", FromStart({}), 2, 0, Record(2, 0, 0, 0, 0, 0, 0), FromStart({})},
        {"NumberTenPasses", FromStart({}), 1, 10, Record(1, 0, 0, 0, 0, 10, 0), FromStart({})},
        {"NegativeNumberPasses", FromStart({}), 1, -1, Record(1, 0, 0, 0, 0, -1, 0), FromStart({})},
        {"PlayerZeroIsRefused", FromStart({}), 0, 5, Record(0, 0, 0, 0, 0, 5, 0), FromStart({})},
        {"PlayerThreeIsRefused", FromStart({}), 3, 5, Record(3, 0, 0, 0, 0, 5, 0), FromStart({})},
    };
}

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveTest : public BoardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, FillsRecordChangesPositionAndShowsIt) {
    const MoveCase& c = GetParam();
    ASSERT_EQ(c.before.Total(), 162) << "case table";
    ASSERT_EQ(c.after.Total(), 162) << "case table";
    SetUpPosition(c.before);

    TMoveRecord record = Untouched();
    board.MakeMove(c.player, c.number, record);

    const TMoveRecord expected = c.expected;
    EXPECT_EQ(record, expected) << record << "\nexpected " << expected;
    EXPECT_EQ(Read(board), c.after);
    EXPECT_TRUE(ViewsAgree());

    // Pacing: a pause before every ball after the first, one flash at the end.
    const auto delays = std::count(view.log.begin(), view.log.end(), Pause(50));
    const auto flashes = std::count_if(view.log.begin(), view.log.end(), [](const ViewOp& op) {
        return op.kind == ViewOp::Kind::Flash;
    });
    if (c.expected.Balls > 0) {
        EXPECT_EQ(delays, c.expected.Balls - 1);
        EXPECT_EQ(flashes, 1);
        EXPECT_NE(std::find(view.log.begin(), view.log.end(), Flash(c.expected.LastCell, 2)),
                  view.log.end());
    } else {
        EXPECT_TRUE(view.log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveTest, ::testing::ValuesIn(MoveCases()),
                         [](const auto& info) { return info.param.name; });

using NewGameTest = BoardTest;

TEST(NewGame, ConstructionShowsNothing) {
    RecordingView view;
    TBoardPosition board(view);
    EXPECT_TRUE(view.log.empty());
    EXPECT_FALSE(board.Busy());
    EXPECT_FALSE(board.Finished);
}

TEST_F(NewGameTest, ClearsBothTuzAndShowsStartPosition) {
    SetUpPosition(Board(9, {{4, 0}, {15, 0}}, 10, 8, 6, 4));
    board.Finished = true;
    board.NewGame();

    std::vector<ViewOp> expected;
    for (int32_t number = 1; number <= 9; ++number) {
        expected.push_back(Count(number, 9));
        expected.push_back(Count(number + 9, 9));
    }
    expected.insert(expected.end(),
                    {TuzMark(15, false), Base(1, 0), TuzMark(4, false), Base(2, 0)});
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(Read(board), FromStart({}));
    EXPECT_TRUE(ViewsAgree());
    EXPECT_TRUE(board.Finished) << "a new game leaves Finished to the game flow";
}

}  // namespace
