// The computer's choice against a plain model of its procedure: balls
// dropped one by one along NextPit, a search that plays every level in
// full, and the same penalty and sort. Every candidate's value, and so the
// chosen cell, must be the model's.
#include <gtest/gtest.h>

#include <random>

#include "ai.h"
#include "tables.h"

namespace {

int32_t NumberInRow(int32_t cell) {
    return cell <= 9 ? cell : cell - 9;
}

void ModelMove(const TAiPosition& pos, int32_t player, int32_t cell, int32_t& score,
               TAiPosition& out) {
    auto nonEmpty = [player](const TAiPosition& p) {
        int32_t count = 0;
        for (int32_t n = 1; n <= 9; ++n) {
            count += p[PlayerPit[player][n]] > 0 ? 1 : 0;
        }
        return count;
    };
    auto place = [&out](int32_t c) {
        const int32_t holder = OtherPlayer[PitOwner[c]];
        if (out[20 + holder] == NumberInRow(c)) {
            ++out[18 + holder];
        } else {
            ++out[c];
        }
    };
    const int32_t before = nonEmpty(pos);
    const int32_t start = PlayerPit[player][cell];
    score = 0;
    out = pos;
    const int32_t balls = pos[start];
    if (balls <= 0) {
        return;
    }
    int32_t c = start;
    if (balls == 1) {
        out[start] = 0;
        c = NextPit[start];
        place(c);
    } else {
        out[start] = 1;
        for (int32_t ball = 1; ball < balls; ++ball) {
            c = NextPit[c];
            place(c);
        }
    }
    const int32_t diff = nonEmpty(out) - before;
    const int32_t d = out[c];
    const int32_t m = NumberInRow(c);
    const int32_t bonus[10] = {0, 3, 3, -1, -1, -1, 0, 0, 3, 0};
    if (PitOwner[c] == player) {
        score = diff + 1;
    } else if (d > 0 && d % 2 == 0) {
        out[18 + player] += d;
        out[c] = 0;
        score = diff + (3 * d) / 2 + 1;
    } else if (d == 3 && pos[20 + player] == 0 && m != 9 && m != pos[20 + OtherPlayer[player]]) {
        out[18 + player] += 3;
        out[20 + player] = m;
        out[c] = 0;
        score = diff + 28 + bonus[m];
    }
}

int32_t ModelSearch(TAiPosition pos, int32_t depth, int32_t player, int32_t cell) {
    int32_t score = 0;
    TAiPosition next;
    ModelMove(pos, player, cell, score, next);
    if (score < 0) {
        return -1;
    }
    if (depth >= AiDepth) {
        return score;
    }
    const int32_t opponent = OtherPlayer[player];
    TReplyList replies;
    for (int32_t i = 1; i <= 9; ++i) {
        replies[i - 1] =
            next[PlayerPit[opponent][i]] > 0 ? ModelSearch(next, depth + 1, opponent, i) : -1;
    }
    return score - TAi::ReplyPenalty(replies);
}

// The nine candidates in cell order, valued by the model.
TCandidateList ModelCandidates(const TAiPosition& pos) {
    TCandidateList list;
    for (int32_t j = 1; j <= 9; ++j) {
        list[j - 1] =
            pos[j] > 0 ? TMoveChoice{j, pos[j], ModelSearch(pos, 1, 1, j)} : TMoveChoice{j, 0, -10};
    }
    return list;
}

class ReferenceChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTables();
        savedDepth_ = AiDepth;
    }
    void TearDown() override { AiDepth = savedDepth_; }

    // Positions of a game of random moves, the person moving first.
    static std::vector<TAiPosition> PlayedPositions(uint32_t seed, int32_t count) {
        std::mt19937 random(seed);
        std::vector<TAiPosition> positions;
        TAiPosition pos = TAi().Position;
        int32_t mover = 2;
        while (static_cast<int32_t>(positions.size()) < count) {
            std::vector<int32_t> cells;
            for (int32_t n = 1; n <= 9; ++n) {
                if (pos[PlayerPit[mover][n]] > 0) {
                    cells.push_back(n);
                }
            }
            if (!cells.empty()) {
                int32_t score = 0;
                TAiPosition next;
                ModelMove(pos, mover, cells[random() % cells.size()], score, next);
                pos = next;
            }
            mover = OtherPlayer[mover];
            if (mover == 1) {
                positions.push_back(pos);
            }
            if (pos[19] > 81 || pos[20] > 81 || cells.empty()) {
                pos = TAi().Position;
                mover = 2;
            }
        }
        return positions;
    }

    void ExpectModelsChoice(const TAiPosition& pos, int32_t depth) {
        AiDepth = depth;
        TAi ai;
        ai.Position = pos;
        TCandidateList model = ModelCandidates(pos);
        bool any = false;
        for (const TMoveChoice& candidate : model) {
            if (candidate.Balls > 0) {
                any = true;
                ASSERT_EQ(ai.Search(pos, 1, 1, candidate.Cell), candidate.Score)
                    << "level " << depth << " cell " << candidate.Cell;
            }
        }
        TAi::SortMoves(model);
        ASSERT_EQ(ai.ChooseMove(), any ? model[0].Cell : 0) << "level " << depth;
    }

private:
    int32_t savedDepth_ = 1;
};

TEST_F(ReferenceChoiceTest, LevelsOneAndThreeOnPositionsOfPlay) {
    for (const TAiPosition& pos : PlayedPositions(1234, 300)) {
        ExpectModelsChoice(pos, 1);
        ExpectModelsChoice(pos, 3);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST_F(ReferenceChoiceTest, LevelFiveOnPositionsOfPlay) {
    for (const TAiPosition& pos : PlayedPositions(98765, 8)) {
        ExpectModelsChoice(pos, 5);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
