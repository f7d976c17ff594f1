// A display that fails, and calls that come back in through a pause.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"

namespace {

struct Sample {
    const char* name;
    Position before;
    int32_t player;
    int32_t number;
};

const Sample kSamples[] = {
    {"Capture", FromStart({}), 1, 2},
    {"ClaimThroughTuz", FromStart({{7, 4}, {8, 0}, {10, 2}}, 10, 11, 0, 8), 1, 7},
    {"TwentyBalls", FromStart({{3, 20}, {17, 7}, {18, 0}}), 1, 3},
};

constexpr size_t kRepaintOperations = 18 * 2 + 2;

struct Outcome {
    Position after;
    TMoveRecord record;
    int moveOperations = 0;
    int undoOperations = 0;
};

// The sample played and taken back on a display that never fails.
Outcome CleanRun(const Sample& sample) {
    RecordingView view;
    TBoardPosition board(view);
    Put(board, sample.before);
    Outcome outcome;
    board.MakeMove(sample.player, sample.number, outcome.record);
    outcome.after = Read(board);
    outcome.moveOperations = view.operations;
    EXPECT_TRUE(board.UndoMove(outcome.record));
    outcome.undoOperations = view.operations - outcome.moveOperations;
    return outcome;
}

bool Paces(const ViewOp& op) {
    return op.kind == ViewOp::Kind::Delay || op.kind == ViewOp::Kind::Flash;
}

using FaultTest = BoardTest;

TEST_F(FaultTest, FailingViewDuringMoveStillCompletesTheMove) {
    for (const Sample& sample : kSamples) {
        const Outcome clean = CleanRun(sample);
        for (int k = 1; k <= clean.moveOperations; ++k) {
            SCOPED_TRACE(::testing::Message() << sample.name << ", failing operation " << k);
            SetUpPosition(sample.before);
            view.operations = 0;
            view.throwAt = k;
            TMoveRecord record = Untouched();
            board.MakeMove(sample.player, sample.number, record);

            const TMoveRecord expected = clean.record;
            EXPECT_EQ(record, expected) << record;
            EXPECT_EQ(Read(board), clean.after);
            EXPECT_EQ(Read(board).Total(), 162);
            EXPECT_TRUE(ViewsAgree());
            EXPECT_FALSE(board.Busy());
            // After the failure: no more pauses, only the repaint.
            ASSERT_EQ(view.log.size(), static_cast<size_t>(k - 1) + kRepaintOperations);
            EXPECT_TRUE(std::none_of(view.log.begin() + (k - 1), view.log.end(), Paces));
        }
    }
}

TEST_F(FaultTest, FailingViewDuringTakeBackChangesNothing) {
    for (const Sample& sample : kSamples) {
        const Outcome clean = CleanRun(sample);
        for (int k = 1; k <= clean.undoOperations; ++k) {
            SCOPED_TRACE(::testing::Message() << sample.name << ", failing operation " << k);
            SetUpPosition(clean.after);
            view.operations = 0;
            view.throwAt = k;
            EXPECT_FALSE(board.UndoMove(clean.record));
            EXPECT_EQ(Read(board), clean.after);
            EXPECT_TRUE(ViewsAgree());
            EXPECT_FALSE(board.Busy());

            view.throwAt = 0;
            EXPECT_TRUE(board.UndoMove(clean.record)) << "the record is still good";
            EXPECT_EQ(Read(board), sample.before);
            EXPECT_TRUE(ViewsAgree());
        }
    }
}

TEST_F(FaultTest, FailingViewDuringNewGameStillResets) {
    SetUpPosition(Board(9, {{4, 0}, {15, 0}}, 10, 8, 6, 4));
    view.operations = 0;
    view.throwAt = 19;  // the first tuz mark to go
    board.NewGame();
    EXPECT_EQ(Read(board), FromStart({}));
    EXPECT_TRUE(ViewsAgree());
    EXPECT_FALSE(board.Busy());
}

// While a move or a take-back pauses, window events may ask for another
// one; every such request must be refused without a trace.
class ReentryTest : public BoardTest {
protected:
    void Interfere() {
        ++pauses;
        busyInside = busyInside && board.Busy();
        TMoveRecord record = Untouched();
        board.MakeMove(2, 1, record);
        board.DoMove(2, 1, record);
        refused = refused && record == Untouched();
        refused = refused && !board.UndoMove(Record(2, 0, 9, 10, 18, 1, 9));
        refused = refused && !board.UndoMove(Record(2, 0, 0, 10, 0, 1, 0));
        board.NewGame();
    }

    int pauses = 0;
    bool busyInside = true;
    bool refused = true;
};

TEST_F(ReentryTest, CallsFromInsideAPauseAreRefused) {
    const Outcome clean = CleanRun(kSamples[0]);
    view.onDelay = [this] { Interfere(); };
    TMoveRecord record;
    board.MakeMove(1, 2, record);
    EXPECT_EQ(Read(board), clean.after);
    EXPECT_TRUE((record == clean.record));
    EXPECT_TRUE(ViewsAgree());

    EXPECT_TRUE(board.UndoMove(record));
    EXPECT_EQ(Read(board), FromStart({}));
    EXPECT_TRUE(ViewsAgree());
    EXPECT_EQ(pauses, 16);
    EXPECT_TRUE(busyInside);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(board.Busy());
}

}  // namespace
