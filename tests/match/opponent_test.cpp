// The gauntlet's own opponents, limited by depth or by playouts so that
// what they choose does not hang on the machine's speed: only legal moves
// along whole random games, a capture that wins the game taken at once
// with either colour, and their options refused when they are not theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "match_player.h"

namespace {

const char* const kOpponents[] = {"alphabeta:depth=3,hash=1", "mcts:playouts=300"};

std::unique_ptr<TMatchPlayer> MakeOpponent(const std::string& description) {
    std::string error;
    auto player = MakePlayer(description, 11, 1000, error);
    EXPECT_NE(player, nullptr) << description << ": " << error;
    return player;
}

int32_t ChooseIn(TMatchPlayer& player, const TGameState& state) {
    const std::vector<TGameState> earlier;
    const std::vector<int32_t> moves;
    return player.Choose({state, earlier, moves});
}

TEST(OpponentTest, ChoosesOnlyLegalMovesThroughRandomGames) {
    for (const char* description : kOpponents) {
        auto player = MakeOpponent(description);
        ASSERT_NE(player, nullptr);
        std::mt19937 random(5);
        int32_t asked = 0;
        for (int32_t game = 0; game < 3; ++game) {
            player->NewGame();
            TGameState state = TGameState::Start();
            // Random play leaves rows nearly empty and tuz on both sides,
            // positions the players' own games seldom reach.
            while (StateGameResult(state) == 0 && asked < 300) {
                const std::vector<int32_t> cells = PlayableCells(state);
                if (!cells.empty() && random() % 4 == 0) {
                    const int32_t chosen = ChooseIn(*player, state);
                    ASSERT_NE(std::find(cells.begin(), cells.end(), chosen), cells.end())
                        << description << " chose " << chosen << " where it may not";
                    ++asked;
                }
                PlayStateMove(state, cells.empty() ? 0 : cells[random() % cells.size()]);
            }
        }
        EXPECT_GT(asked, 50) << description;
    }
}

// The mover's row holds a ball in each cell: only the last one's reaches
// the opponent's row, into a cell of 11 that makes 12, and the 12 balls
// take the mover's base from 70 past half of the balls.
TGameState WinningCapture(int32_t mover) {
    TGameState state;
    const int32_t other = 3 - mover;
    state.ToMove = mover;
    state.Bases[mover] = 70;
    state.Bases[other] = 60;
    for (int32_t number = 1; number <= kRowCells; ++number) {
        state.Cells[PlayerPit[mover][number]] = 1;
    }
    state.Cells[PlayerPit[other][1]] = 11;
    for (int32_t number = 2; number <= 7; ++number) {
        state.Cells[PlayerPit[other][number]] = 2;
    }
    return state;
}

TEST(OpponentTest, TakesACaptureThatWinsTheGame) {
    for (const int32_t mover : {1, 2}) {
        const TGameState state = WinningCapture(mover);
        // The fixture as described: 162 balls, one capture, and it wins.
        int32_t balls = state.Bases[1] + state.Bases[2];
        for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
            balls += state.Cells[cell];
        }
        ASSERT_EQ(balls, kTotalBalls);
        for (int32_t number = 1; number < kRowCells; ++number) {
            ASSERT_EQ(CaptureOf(state, number), 0);
        }
        ASSERT_EQ(CaptureOf(state, kRowCells), 12);
        for (const char* description : kOpponents) {
            auto player = MakeOpponent(description);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(ChooseIn(*player, state), kRowCells) << description << ", player " << mover;
        }
    }
}

TEST(OpponentTest, RefusesOptionsThatAreNotItsOwn) {
    for (const char* description :
         {"alphabeta:playouts=100", "mcts:depth=3", "mcts:hash=8", "alphabeta:depth=0",
          "alphabeta:time=-5", "mcts:playouts=x", "alphabeta:depth"}) {
        std::string error;
        EXPECT_EQ(MakePlayer(description, 1, 100, error), nullptr) << description;
        EXPECT_FALSE(error.empty()) << description;
    }
}

}  // namespace
