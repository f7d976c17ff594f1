// Many random games played to their end and taken back to the start: the
// invariants of the position hold after every move, and every take-back
// restores exactly what was there before, on the board and on the views.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board_fixture.h"

namespace {

constexpr int kGames = 1000;
constexpr int kMoveLimit = 20000;  // far beyond any game seen; guards the loop only

::testing::AssertionResult HoldsInvariants(const TBoardPosition& board) {
    const Position p = Read(board);
    if (p.Total() != 162) {
        return ::testing::AssertionFailure() << "total " << p.Total() << ": " << p;
    }
    for (int cell = 1; cell <= 18; ++cell) {
        if (p.cells[cell] < 0 || (board.IsTuz(cell) && p.cells[cell] != 0)) {
            return ::testing::AssertionFailure() << "cell " << cell << ": " << p;
        }
    }
    for (int player = 1; player <= 2; ++player) {
        if (p.bases[player] < 0 || p.tuz[player] < 0 || p.tuz[player] > 8) {
            return ::testing::AssertionFailure() << "player " << player << ": " << p;
        }
    }
    if (p.tuz[1] != 0 && p.tuz[1] == p.tuz[2]) {
        return ::testing::AssertionFailure() << "same tuz number: " << p;
    }
    return ::testing::AssertionSuccess();
}

struct Before {
    Position position;
    ShownBoard shown;
    TMoveRecord record;
};

class RandomGamesTest : public BoardTest {
protected:
    RandomGamesTest() {
        view.logging = false;
        board.OnGameEnd = [this](uint8_t result) {
            lastResult = result;
            board.Finished = true;
        };
    }

    // Plays one game to its end; returns the state before every move.
    std::vector<Before> PlayGame(std::mt19937& random) {
        std::uniform_int_distribution<int32_t> anyNumber(1, 9);
        std::vector<Before> history;
        int32_t player = 1;
        while (!board.Finished && static_cast<int>(history.size()) < kMoveLimit) {
            Before before{Read(board), view.shown, {}};
            board.MakeMove(player, anyNumber(random), before.record);
            history.push_back(before);
            EXPECT_TRUE(HoldsInvariants(board)) << "move " << history.size();
            player = player == 1 ? 2 : 1;
        }
        return history;
    }

    uint8_t lastResult = 0;
};

TEST_F(RandomGamesTest, PlayedToTheEndAndTakenBackToTheStart) {
    std::mt19937 random(20240611);
    int claims = 0;
    for (int game = 0; game < kGames; ++game) {
        SCOPED_TRACE(::testing::Message() << "game " << game);
        board.Finished = false;
        board.NewGame();
        lastResult = 0;
        const Position start = Read(board);
        const ShownBoard startShown = view.shown;

        const std::vector<Before> history = PlayGame(random);
        ASSERT_TRUE(board.Finished) << "game did not end";
        EXPECT_EQ(lastResult, board.CheckGameEnd());

        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            claims += it->record.Captured == 3;
            ASSERT_TRUE(board.UndoMove(it->record)) << it->record;
            ASSERT_EQ(Read(board), it->position) << it->record;
            ASSERT_EQ(view.shown, it->shown) << it->record;
        }
        EXPECT_EQ(Read(board), start);
        EXPECT_EQ(view.shown, startShown);
        EXPECT_FALSE(board.Busy());
    }
    EXPECT_GT(claims, 0) << "the games never tried the tuz rule";
}

}  // namespace
