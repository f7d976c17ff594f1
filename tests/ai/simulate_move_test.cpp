// One simulated move: the sowing, the captures and claims, the tuz rule
// and the score that rates the move.
#include <gtest/gtest.h>

#include "ai.h"
#include "tables.h"

namespace {

class SimulateMoveTest : public ::testing::Test {
protected:
    // 9 balls in every cell, empty bases, no tuz.
    static TAiPosition Start() { return TAi().Position; }

    struct TResult {
        int32_t Score;
        TAiPosition Pos;
    };
    TResult Play(const TAiPosition& pos, int32_t player, int32_t cell) const {
        TResult result{-99, {}};
        ai.SimulateMove(pos, player, cell, result.Score, result.Pos);
        return result;
    }

    TAi ai;
};

TEST_F(SimulateMoveTest, StartPositionHoldsNineEverywhereAndNothingElse) {
    const TAiPosition pos = Start();
    for (int32_t slot = 1; slot <= 18; ++slot) {
        EXPECT_EQ(pos[slot], 9) << "slot " << slot;
    }
    for (int32_t slot = 19; slot <= 22; ++slot) {
        EXPECT_EQ(pos[slot], 0) << "slot " << slot;
    }
}

TEST_F(SimulateMoveTest, LastBallInOwnRowScoresOne) {
    const TResult r = Play(Start(), 1, 1);
    EXPECT_EQ(r.Score, 1);
    EXPECT_EQ(r.Pos[1], 1);
    for (int32_t slot = 2; slot <= 9; ++slot) {
        EXPECT_EQ(r.Pos[slot], 10) << "slot " << slot;
    }
    for (int32_t slot = 10; slot <= 18; ++slot) {
        EXPECT_EQ(r.Pos[slot], 9) << "slot " << slot;
    }
    EXPECT_EQ(r.Pos[19], 0);
}

TEST_F(SimulateMoveTest, EvenCountInOpponentsCellIsCaptured) {
    const TResult r = Play(Start(), 1, 2);
    EXPECT_EQ(r.Score, 16);  // diff 0 + 10 * 3 / 2 + 1
    EXPECT_EQ(r.Pos[10], 0);
    EXPECT_EQ(r.Pos[19], 10);
    EXPECT_EQ(r.Pos[2], 1);
}

TEST_F(SimulateMoveTest, OneBallCaptureCountsTheEmptiedStartCell) {
    TAiPosition pos = Start();
    pos[9] = 1;
    const TResult r = Play(pos, 1, 9);
    EXPECT_EQ(r.Score, 15);  // diff -1 + 15 + 1
    EXPECT_EQ(r.Pos[9], 0);
    EXPECT_EQ(r.Pos[10], 0);
    EXPECT_EQ(r.Pos[19], 10);
}

TEST_F(SimulateMoveTest, OneBallIntoOwnNonEmptyCellScoresZero) {
    TAiPosition pos = Start();
    pos[3] = 1;
    const TResult r = Play(pos, 1, 3);
    EXPECT_EQ(r.Score, 0);  // diff -1 + 1
    EXPECT_EQ(r.Pos[3], 0);
    EXPECT_EQ(r.Pos[4], 10);
}

TEST_F(SimulateMoveTest, EmptyStartCellChangesNothing) {
    TAiPosition pos = Start();
    pos[14] = 0;
    const TResult r = Play(pos, 2, 5);
    EXPECT_EQ(r.Score, 0);
    EXPECT_EQ(r.Pos, pos);
}

// The computer's cell 9 holds m + 1 balls and the person's cell m holds 2:
// the last ball makes 3 there.
TAiPosition ClaimPosition(int32_t m) {
    TAiPosition pos = TAi().Position;
    pos[9] = m + 1;
    pos[9 + m] = 2;
    return pos;
}

TEST_F(SimulateMoveTest, ClaimScoresByTheClaimedCellsNumber) {
    const int32_t expected[10] = {0, 31, 31, 27, 27, 27, 28, 28, 31};
    for (int32_t m = 1; m <= 8; ++m) {
        SCOPED_TRACE(m);
        const TResult r = Play(ClaimPosition(m), 1, 9);
        EXPECT_EQ(r.Score, expected[m]);
        EXPECT_EQ(r.Pos[21], m);
        EXPECT_EQ(r.Pos[19], 3);
        EXPECT_EQ(r.Pos[9 + m], 0);
    }
}

TEST_F(SimulateMoveTest, ClaimIsRefused) {
    struct TCase {
        const char* name;
        int32_t m;
        int32_t slot;  // a slot to change before the move, 0 for none
        int32_t value;
    };
    const TCase cases[] = {
        {"the ninth cell", 9, 0, 0},
        {"the mover has a tuz already", 1, 21, 5},
        {"the same number as the opponent's tuz", 1, 22, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAiPosition pos = ClaimPosition(c.m);
        if (c.slot != 0) {
            pos[c.slot] = c.value;
        }
        if (c.slot == 22) {
            pos[1] = 0;  // the person's tuz holds no balls
        }
        const TResult r = Play(pos, 1, 9);
        EXPECT_EQ(r.Score, 0);
        EXPECT_EQ(r.Pos[9 + c.m], 3);
        EXPECT_EQ(r.Pos[19], 0);
        EXPECT_EQ(r.Pos[21], pos[21]);
    }
}

TEST_F(SimulateMoveTest, PersonClaimsInTheComputersRow) {
    TAiPosition pos = Start();
    pos[18] = 5;
    pos[4] = 2;
    const TResult r = Play(pos, 2, 9);
    EXPECT_EQ(r.Score, 27);
    EXPECT_EQ(r.Pos[22], 4);
    EXPECT_EQ(r.Pos[20], 3);
    EXPECT_EQ(r.Pos[4], 0);
    EXPECT_EQ(r.Pos[21], 0);
}

TEST_F(SimulateMoveTest, BallSownIntoOpponentsTuzGoesToHisBase) {
    TAiPosition pos = Start();
    pos[22] = 3;
    pos[3] = 0;
    pos[1] = 5;
    const TResult r = Play(pos, 1, 1);
    EXPECT_EQ(r.Score, 1);
    EXPECT_EQ(r.Pos[3], 0);
    EXPECT_EQ(r.Pos[20], 1);
    EXPECT_EQ(r.Pos[2], 10);
    EXPECT_EQ(r.Pos[4], 10);
    EXPECT_EQ(r.Pos[5], 10);
    EXPECT_EQ(r.Pos[6], 9);
}

TEST_F(SimulateMoveTest, LastBallIntoOwnTuzScoresZero) {
    TAiPosition pos = Start();
    pos[21] = 2;
    pos[11] = 0;
    pos[9] = 3;
    const TResult r = Play(pos, 1, 9);
    EXPECT_EQ(r.Score, 0);
    EXPECT_EQ(r.Pos[10], 10);  // passed over, not captured
    EXPECT_EQ(r.Pos[11], 0);
    EXPECT_EQ(r.Pos[19], 1);
}

TEST_F(SimulateMoveTest, NineteenBallsLapTheBoard) {
    TAiPosition pos = Start();
    pos[1] = 19;
    const TResult r = Play(pos, 1, 1);
    EXPECT_EQ(r.Score, 1);
    EXPECT_EQ(r.Pos[1], 2);
    for (int32_t slot = 2; slot <= 18; ++slot) {
        EXPECT_EQ(r.Pos[slot], 10) << "slot " << slot;
    }
}

TEST_F(SimulateMoveTest, LapsKeepFeedingBothTuzBases) {
    // 38 balls from the person's cell 1: the first stays, the other 37 run
    // to the end of the row, a whole lap and on to slot 11. Each tuz is
    // passed twice and its balls go to its holder's base.
    TAiPosition pos = Start();
    pos[10] = 38;
    pos[21] = 4;  // the computer holds slot 13
    pos[13] = 0;
    pos[22] = 6;  // the person holds slot 6
    pos[6] = 0;
    const TResult r = Play(pos, 2, 1);
    EXPECT_EQ(r.Pos[13], 0);
    EXPECT_EQ(r.Pos[6], 0);
    EXPECT_EQ(r.Pos[19], 2);
    EXPECT_EQ(r.Pos[20], 2);
    EXPECT_EQ(r.Pos[10], 3);
    EXPECT_EQ(r.Pos[11], 12);  // the last ball, in the mover's own row
    EXPECT_EQ(r.Pos[12], 11);
    EXPECT_EQ(r.Score, 1);
}

TEST_F(SimulateMoveTest, InputAndOutputMayBeTheSamePosition) {
    TAiPosition pos = Start();
    int32_t score = 0;
    ai.SimulateMove(pos, 1, 2, score, pos);
    EXPECT_EQ(score, 16);
    EXPECT_EQ(pos, Play(Start(), 1, 2).Pos);
}

}  // namespace
