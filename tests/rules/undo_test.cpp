#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board_fixture.h"

namespace {

using UndoTest = BoardTest;

TEST_F(UndoTest, RecordThatSowedNothingIsDoneAtOnce) {
    TMoveRecord pass;
    board.MakeMove(1, 0, pass);
    const Position before = Read(board);
    view.log.clear();
    EXPECT_TRUE(board.UndoMove(pass));
    EXPECT_EQ(Read(board), before);
    EXPECT_TRUE(view.log.empty());
}

struct BadRecord {
    const char* name;
    std::function<void(TMoveRecord&)> spoil;
};

// Each spoils the record of player 1's capture from cell 2 (nine balls,
// ten captured in cell 10) in one way.
const std::vector<BadRecord> kBadRecords = {
    {"PlayerZero", [](TMoveRecord& r) { r.Player = 0; }},
    {"PlayerThree", [](TMoveRecord& r) { r.Player = 3; }},
    {"StartCellZero", [](TMoveRecord& r) { r.StartCell = 0; }},
    {"StartCellNineteen", [](TMoveRecord& r) { r.StartCell = 19; }},
    {"LastCellZero", [](TMoveRecord& r) { r.LastCell = 0; }},
    {"LastCellNineteen", [](TMoveRecord& r) { r.LastCell = 19; }},
    {"StartCellOfOpponent", [](TMoveRecord& r) { r.StartCell = 11; }},
    {"LastCellOutOfReach", [](TMoveRecord& r) { r.LastCell = 11; }},
    {"OddCapture", [](TMoveRecord& r) { r.Captured = 5; }},
    {"NegativeCapture", [](TMoveRecord& r) { r.Captured = -2; }},
    {"ClaimWithoutTuz", [](TMoveRecord& r) { r.Captured = 3; }},
    {"CaptureTooLarge", [](TMoveRecord& r) { r.Captured = 12; }},
    {"CaptureForgotten", [](TMoveRecord& r) { r.Captured = 0; }},
    {"ExtraLapOfBalls", [](TMoveRecord& r) { r.Balls = 27; }},  // same last cell
    {"MoreBallsThanTheGame", [](TMoveRecord& r) { r.Balls = 9 + 18 * 100; }},
    {"CaptureInOwnRow", [](TMoveRecord& r) { r = Record(1, 2, 9, 1, 9, 1, 9); }},
    {"RecordOfAnotherPosition", [](TMoveRecord& r) { r = Record(1, 0, 9, 1, 9, 1, 9); }},
};

TEST_F(UndoTest, ImpossibleRecordsChangeAndShowNothing) {
    TMoveRecord capture;
    board.MakeMove(1, 2, capture);
    ASSERT_EQ(capture.Captured, 10);
    const Position after = Read(board);
    for (const BadRecord& bad : kBadRecords) {
        SCOPED_TRACE(bad.name);
        TMoveRecord record = capture;
        bad.spoil(record);
        view.log.clear();
        EXPECT_FALSE(board.UndoMove(record));
        EXPECT_EQ(Read(board), after);
        EXPECT_TRUE(view.log.empty());
        EXPECT_FALSE(board.Busy());
    }
    EXPECT_TRUE(board.UndoMove(capture)) << "the true record still goes back";
    EXPECT_EQ(Read(board), FromStart({}));
}

// Taken back, this record gives a sound position, but from there the move
// would have captured the ten balls it claims to have left in cell 3.
TEST_F(UndoTest, RecordThatWouldHaveCapturedIsRefused) {
    const Position now = FromStart({{18, 1}, {3, 10}}, 0, 7);
    ASSERT_EQ(now.Total(), 162);
    SetUpPosition(now);
    EXPECT_FALSE(board.UndoMove(Record(2, 0, 4, 18, 3, 9, 3)));
    EXPECT_EQ(Read(board), now);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(UndoTest, ClaimRecordMustMatchTheTuz) {
    SetUpPosition(FromStart({{8, 3}, {10, 2}}, 13));
    TMoveRecord claim;
    board.MakeMove(1, 8, claim);
    ASSERT_EQ(claim.Captured, 3);
    const Position after = Read(board);

    // A sound position in which player 1's tuz is cell 11, not the
    // record's last cell: taking the claim back there would unclaim the
    // wrong cell.
    Position otherTuz = after;
    otherTuz.tuz[1] = 2;
    otherTuz.bases[1] += otherTuz.cells[11];
    otherTuz.cells[11] = 0;
    ASSERT_EQ(otherTuz.Total(), 162);
    SetUpPosition(otherTuz);
    EXPECT_FALSE(board.UndoMove(claim));
    EXPECT_EQ(Read(board), otherTuz);
    EXPECT_TRUE(view.log.empty());

    SetUpPosition(after);
    EXPECT_TRUE(board.UndoMove(claim));
    EXPECT_EQ(Read(board), FromStart({{8, 3}, {10, 2}}, 13));
}

}  // namespace
