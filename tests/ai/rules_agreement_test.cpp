// The computer's simulated move and the board's move implement the same
// rules: from any position reached in play, every move must leave the
// same cells, bases and tuz entries in both.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai.h"
#include "ai_snapshot.h"
#include "board_position.h"
#include "tables.h"

namespace {

void CopyPosition(const TBoardPosition& from, TBoardPosition& to) {
    std::copy(std::begin(from.CellCount), std::end(from.CellCount), std::begin(to.CellCount));
    std::copy(std::begin(from.BaseCount), std::end(from.BaseCount), std::begin(to.BaseCount));
    std::copy(std::begin(from.Tuz), std::end(from.Tuz), std::begin(to.Tuz));
}

std::string Describe(const TAiPosition& pos) {
    std::string text;
    for (int32_t slot = 1; slot <= 22; ++slot) {
        text += std::to_string(pos[slot]) + (slot == 22 ? "" : " ");
    }
    return text;
}

TEST(SnapshotTest, TheMoversRowComesFirstAndItsBaseAndTuz) {
    TGameState state;
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        state.Cells[cell] = cell * 10;
    }
    state.Bases[1] = 201;
    state.Bases[2] = 202;
    state.Tuz[1] = 3;
    state.Tuz[2] = 7;
    for (const int32_t mover : {1, 2}) {
        SCOPED_TRACE(mover);
        state.ToMove = mover;
        const int32_t other = OtherPlayer[mover];
        const TAiPosition pos = MoverSnapshot(state);
        for (int32_t n = 1; n <= kRowCells; ++n) {
            EXPECT_EQ(pos[n], PlayerPit[mover][n] * 10) << n;
            EXPECT_EQ(pos[n + kRowCells], PlayerPit[other][n] * 10) << n;
        }
        EXPECT_EQ(pos[19], state.Bases[mover]);
        EXPECT_EQ(pos[20], state.Bases[other]);
        EXPECT_EQ(pos[21], state.Tuz[mover]);
        EXPECT_EQ(pos[22], state.Tuz[other]);
    }
}

class RulesAgreementTest : public ::testing::Test {
protected:
    // Plays every move of either player that lifts balls, on the board and
    // on its snapshot, and compares the outcomes. Stops at the first
    // disagreement; returns the number of moves compared.
    int32_t CompareEveryMove(const TBoardPosition& game) {
        const TAiPosition snapshot = MoverSnapshot(game.State(2));
        int32_t compared = 0;
        for (int32_t player = 1; player <= 2; ++player) {
            // The board's player 2 is the computer, snapshot player 1.
            const int32_t aiPlayer = OtherPlayer[player];
            for (int32_t number = 1; number <= 9; ++number) {
                if (game.CellCount[PlayerPit[player][number]] <= 0) {
                    continue;
                }
                CopyPosition(game, probe_);
                TMoveRecord record;
                probe_.DoMove(player, number, record);
                int32_t score = 0;
                TAiPosition simulated;
                ai_.SimulateMove(snapshot, aiPlayer, number, score, simulated);
                const TAiPosition expected = MoverSnapshot(probe_.State(2));
                if (simulated != expected) {
                    ADD_FAILURE() << "player " << player << " number " << number << "\n  from "
                                  << Describe(snapshot) << "\n board " << Describe(expected)
                                  << "\n    ai " << Describe(simulated);
                    return compared;
                }
                ++compared;
            }
        }
        return compared;
    }

    TSilentBoardView view_;
    TBoardPosition probe_{view_};
    TAi ai_;
};

TEST_F(RulesAgreementTest, EveryMoveFromPositionsOfRandomPlayAgrees) {
    TBoardPosition game(view_);
    std::mt19937 random(7351);
    game.NewGame();

    // A game of random moves need not end; start a new one after a while.
    constexpr int32_t kLongestGame = 400;
    int32_t mover = 1;
    int32_t halfMoves = 0;
    int32_t compared = 0;
    for (int32_t positions = 0; positions < 10000 && !HasFailure(); ++positions) {
        compared += CompareEveryMove(game);

        std::vector<int32_t> choices;
        for (int32_t number = 1; number <= 9; ++number) {
            if (game.CellCount[PlayerPit[mover][number]] > 0) {
                choices.push_back(number);
            }
        }
        TMoveRecord record;
        if (!choices.empty()) {
            game.DoMove(mover, choices[random() % choices.size()], record);
        }
        mover = OtherPlayer[mover];
        if (game.CheckGameEnd() != 0 || ++halfMoves == kLongestGame) {
            game.NewGame();
            mover = 1;
            halfMoves = 0;
        }
    }
    EXPECT_GT(compared, 10000);
}

// Snapshots that play never reaches (counts up to 162 in every cell, a tuz
// cell holding balls, both tuz entries naming the same number) still have
// one meaning, the ball-by-ball sowing, and the computer must not part
// from it there either.
TEST_F(RulesAgreementTest, EveryMoveFromArbitraryPositionsAgrees) {
    TBoardPosition game(view_);
    std::mt19937 random(90210);
    std::uniform_int_distribution<int32_t> tuz(0, 8);
    int32_t compared = 0;
    for (int32_t positions = 0; positions < 2000 && !HasFailure(); ++positions) {
        // Small counts most of the time, so that captures and claims occur,
        // and now and then a heavy cell that laps the board many times.
        std::uniform_int_distribution<int32_t> count(0, positions % 4 == 0 ? 162 : 5);
        for (int32_t cell = 1; cell <= 18; ++cell) {
            game.CellCount[cell] = count(random);
        }
        game.BaseCount[1] = count(random);
        game.BaseCount[2] = count(random);
        game.Tuz[1] = tuz(random);
        game.Tuz[2] = tuz(random);
        compared += CompareEveryMove(game);
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
