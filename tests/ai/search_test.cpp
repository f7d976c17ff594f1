// The look-ahead: the penalty of the replies, the order of the candidates
// and the cell that ChooseMove settles on.
#include <gtest/gtest.h>

#include <random>

#include "ai.h"
#include "tables.h"

namespace {

TReplyList Replies(std::initializer_list<int32_t> first) {
    TReplyList replies;
    replies.fill(-1);
    std::copy(first.begin(), first.end(), replies.begin());
    return replies;
}

TEST(ReplyPenaltyTest, RunningAverageOfPositiveRepliesInCellOrder) {
    struct TCase {
        TReplyList replies;
        int32_t penalty;
    };
    const TCase cases[] = {
        {Replies({10, -1, 4, 0, 7}), 6},  // steps 5, 5, 6
        {Replies({7, 4, 10}), 7},         // the same replies in another order
        {Replies({10, 4, 7}), 6},
        {Replies({}), 0},
        {Replies({0, -1, -7, 0, 0, 0, 0, 0, 0}), 0},
        {Replies({1}), 1},
        {Replies({-1, -1, -1, -1, -1, -1, -1, -1, 2}), 1},
        {Replies({3}), 2},
        {Replies({1, 1, 1, 1, 1, 1, 1, 1, 1}), 1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TAi::ReplyPenalty(c.replies), c.penalty) << ::testing::PrintToString(c.replies);
    }
}

TCandidateList Candidates(const int32_t (&balls)[9], const int32_t (&scores)[9]) {
    TCandidateList list;
    for (int32_t j = 0; j < 9; ++j) {
        list[j] = TMoveChoice{j + 1, balls[j], scores[j]};
    }
    return list;
}

std::vector<int32_t> CellOrder(const TCandidateList& list) {
    std::vector<int32_t> cells;
    for (const TMoveChoice& choice : list) {
        cells.push_back(choice.Cell);
    }
    return cells;
}

TEST(SortMovesTest, TheStartPositionsCandidatesPutCellTwoFirst) {
    TCandidateList list =
        Candidates({9, 9, 9, 9, 9, 9, 9, 9, 9}, {1, 16, 16, 16, 16, 16, 16, 16, 16});
    TAi::SortMoves(list);
    EXPECT_EQ(CellOrder(list), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST(SortMovesTest, EqualScoresSwapEveryTimeTheyMeet) {
    // Each pass carries the front candidate to the back; nine passes bring
    // the order round to where it began.
    TCandidateList list = Candidates({1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 4, 4, 4, 4, 4, 4, 4, 4});
    TAi::SortMoves(list);
    EXPECT_EQ(CellOrder(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SortMovesTest, OnlyBallsAndScoresDecideAndEmptyCellsStayBehind) {
    // Cell 7 has balls and the lowest score of all; cell 2 is empty with a
    // high score, which an empty candidate never has in play but which
    // must not count.
    TCandidateList list =
        Candidates({0, 0, 5, 0, 0, 0, 3, 0, 4}, {-10, 50, 2, -10, -10, -10, -50, -10, 2});
    TAi::SortMoves(list);
    EXPECT_EQ(CellOrder(list), (std::vector<int32_t>{3, 9, 7, 1, 2, 4, 5, 6, 8}));
}

class SearchTest : public ::testing::Test {
protected:
    TAi ai;
};

TEST_F(SearchTest, AtTheLastLevelTheValueIsTheMovesOwnScore) {
    EXPECT_EQ(ai.Search(ai.Position, 3, 1, 2, 3), 16);
    EXPECT_EQ(ai.Search(ai.Position, 3, 1, 1, 3), 1);
    EXPECT_EQ(ai.Search(ai.Position, 1, 1, 2, 1), 16);
}

TEST_F(SearchTest, BelowTheLastLevelTheRepliesPenaltyIsSubtracted) {
    // The computer captures with cell 2; the person's replies, cell by
    // cell, are worth their own scores one level further down. Cell 1 of
    // the person's row was emptied by the capture and has no reply.
    int32_t score = 0;
    TAiPosition next;
    ai.SimulateMove(ai.Position, 1, 2, score, next);
    TReplyList replies;
    replies[0] = -1;
    for (int32_t number = 2; number <= 9; ++number) {
        int32_t reply = 0;
        TAiPosition unused;
        ai.SimulateMove(next, 2, number, reply, unused);
        replies[number - 1] = reply;
    }
    EXPECT_EQ(ai.Search(ai.Position, 1, 1, 2, 2), 16 - TAi::ReplyPenalty(replies));
    EXPECT_NE(TAi::ReplyPenalty(replies), 0);
}

TEST_F(SearchTest, StartPositionAnswersCellTwoAtEveryLevel) {
    for (int32_t depth : {1, 3, 5}) {
        EXPECT_EQ(ai.ChooseMove(depth), 2) << "level " << depth;
    }
}

TEST_F(SearchTest, EmptyRowAnswersZero) {
    for (int32_t slot = 1; slot <= 9; ++slot) {
        ai.Position[slot] = 0;
    }
    for (int32_t depth : {1, 3, 5}) {
        EXPECT_EQ(ai.ChooseMove(depth), 0) << "level " << depth;
    }
}

TEST_F(SearchTest, TheOnlyCellWithBallsIsPlayedHoweverBad) {
    // The computer's last ball is worth nothing, and it hands the person a
    // two-lap move that claims the computer's cell 1.
    TAiPosition& pos = ai.Position;
    for (int32_t slot = 1; slot <= 18; ++slot) {
        pos[slot] = 0;
    }
    pos[9] = 1;
    pos[10] = 4;
    pos[18] = 38;
    EXPECT_LT(ai.Search(pos, 1, 1, 9, 3), -10);
    EXPECT_EQ(ai.ChooseMove(3), 9);
}

TEST_F(SearchTest, AnySnapshotTheGameCanBuildIsSafe) {
    // Extreme counts and every tuz entry the game can hold, at the deepest
    // level; a sanitizer build turns any stray index into a failure.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int32_t> count(0, 162);
    std::uniform_int_distribution<int32_t> tuz(0, 8);
    std::vector<TAiPosition> snapshots;
    TAiPosition full;
    for (int32_t slot = 1; slot <= 18; ++slot) {
        full[slot] = 162;
    }
    full[19] = 162;
    full[20] = 162;
    full[21] = 8;
    full[22] = 8;
    snapshots.push_back(full);
    TAiPosition lonely;
    lonely[1] = 162;
    lonely[21] = 1;
    lonely[22] = 8;
    snapshots.push_back(lonely);
    for (int32_t i = 0; i < 4; ++i) {
        TAiPosition pos;
        for (int32_t slot = 1; slot <= 20; ++slot) {
            pos[slot] = count(random) / (slot % 3 + 1);  // a mix of big and small
        }
        pos[21] = tuz(random);
        pos[22] = tuz(random);
        snapshots.push_back(pos);
    }

    for (const TAiPosition& pos : snapshots) {
        ai.Position = pos;
        const int32_t cell = ai.ChooseMove(5);
        ASSERT_GE(cell, 1);
        ASSERT_LE(cell, 9);
        EXPECT_GT(pos[cell], 0);
        EXPECT_EQ(ai.Position, pos);
    }
}

}  // namespace
