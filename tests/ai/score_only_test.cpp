// The last level of the look-ahead scores its moves without building the
// position after them; that shortcut must give the full move's score, and
// the level above must charge exactly the penalty of those scores.
#include <gtest/gtest.h>

#include <random>

#include "ai.h"
#include "simulated_move.h"
#include "tables.h"

namespace {

TEST(ScoreOnlyTest, AgreesWithTheFullMoveEverywhere) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int32_t> tuz(0, 8);
    int32_t compared = 0;
    for (int32_t round = 0; round < 5000 && !::testing::Test::HasFailure(); ++round) {
        // Mostly small counts, where captures and claims happen, now and
        // then heavy cells that lap the board, and rarely more balls than
        // a game holds (worked out without the table of move shapes).
        const int32_t most = round % 50 == 0 ? 400 : round % 5 == 0 ? 162 : 4;
        std::uniform_int_distribution<int32_t> count(0, most);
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
                if (pos[PlayerPit[player][cell]] > 0) {
                    int32_t penalty = 0;
                    for (int32_t reply = 1; reply <= 9; ++reply) {
                        penalty = PenaltyStep(penalty, ScoreOnly(next, OtherPlayer[player], reply));
                    }
                    EXPECT_EQ(ValueAboveLastLevel(pos, player, cell), full - penalty)
                        << "player " << player << " cell " << cell << " round " << round;
                }
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 5000 * 18);
}

}  // namespace
