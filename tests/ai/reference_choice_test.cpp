// The computer's choice against the plain ball-by-ball model of its
// procedure (ball_by_ball_model.h). Every candidate's value, and so the
// chosen cell, must be the model's.
#include <gtest/gtest.h>

#include <random>

#include "ai.h"
#include "ball_by_ball_model.h"
#include "tables.h"

namespace {

using ball_model::Candidates;
using ball_model::Move;

class ReferenceChoiceTest : public ::testing::Test {
protected:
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
                Move(pos, mover, cells[random() % cells.size()], score, next);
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
        TAi ai;
        ai.Position = pos;
        TCandidateList model = Candidates(pos, depth);
        bool any = false;
        for (const TMoveChoice& candidate : model) {
            if (candidate.Balls > 0) {
                any = true;
                ASSERT_EQ(ai.Search(pos, 1, 1, candidate.Cell, depth), candidate.Score)
                    << "level " << depth << " cell " << candidate.Cell;
            }
        }
        TAi::SortMoves(model);
        ASSERT_EQ(ai.ChooseMove(depth), any ? model[0].Cell : 0) << "level " << depth;
    }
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
