// The last level of the look-ahead scores its moves without building the
// position after them; that shortcut must give the full move's score.
#include <gtest/gtest.h>

#include <random>

#include "ai.h"
#include "simulated_move.h"
#include "tables.h"

namespace {

TEST(ScoreOnlyTest, AgreesWithTheFullMoveEverywhere) {
    InitTables();
    std::mt19937 random(4711);
    std::uniform_int_distribution<int32_t> tuz(0, 8);
    int32_t compared = 0;
    for (int32_t round = 0; round < 5000 && !::testing::Test::HasFailure(); ++round) {
        // Mostly small counts, where captures and claims happen, and now
        // and then heavy cells that lap the board.
        std::uniform_int_distribution<int32_t> count(0, round % 5 == 0 ? 162 : 4);
        TAiPosition pos;
        for (int32_t slot = 1; slot <= 20; ++slot) {
            pos[slot] = count(random);
        }
        pos[21] = tuz(random);
        pos[22] = tuz(random);
        for (int32_t player = 1; player <= 2; ++player) {
            for (int32_t cell = 1; cell <= 9; ++cell) {
                TAiPosition next;
                const int32_t full = PlayAiMove(pos, player, cell, next);
                EXPECT_EQ(ScoreOnly(pos, player, cell), full)
                    << "player " << player << " cell " << cell << " round " << round;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 5000 * 18);
}

}  // namespace
