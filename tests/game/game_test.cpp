// The game without a window: take-back and redo, review and playing on
// from it, the history's length, and what a listener hears. Whose turn it
// is: turn_driver_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"

namespace {

// Writes down what the game tells it.
class TRecordingListener : public TGameListener {
public:
    void MovesChanged(int32_t first) override { heard.push_back("moves " + std::to_string(first)); }
    void StateChanged() override { heard.push_back("state"); }

    std::vector<std::string> heard;
};

std::vector<int32_t> FiledNumbers(const TGame& game) {
    std::vector<int32_t> numbers;
    for (int32_t move = 1; move < game.MoveTop(); ++move) {
        numbers.push_back(game.History()[static_cast<size_t>(move)].StartNumber);
    }
    return numbers;
}

TEST(GameTurnTest, TheTurnGoesBackWithATakeBack) {
    TGame game;
    game.SetPlayComputer(false);
    EXPECT_EQ(game.PlayerToMove(), 0) << "either may begin";
    game.Play(2, 4);
    game.Play(1, 4);
    EXPECT_EQ(game.PlayerToMove(), 2);
    ASSERT_TRUE(game.TakeBack());
    EXPECT_EQ(game.PlayerToMove(), 1);
    ASSERT_TRUE(game.TakeBack());
    EXPECT_EQ(game.PlayerToMove(), 0);
    EXPECT_TRUE(game.GameStarted()) << "the start of the game does not go back";
    game.SetPlayComputer(true);
    EXPECT_EQ(game.PlayerToMove(), 1) << "against the computer the person begins";
}

TEST(GameTurnTest, TakingBackTheMoveThatEndedTheGameOpensItAgain) {
    TGame game;
    game.SetPlayComputer(false);
    // Player 1 has 72 balls and the upper row only its first cell: his
    // cell 2 makes 10 there, takes them and wins.
    TGameState nearEnd = TGameState::Start();
    for (int32_t cell = 11; cell <= kBoardCells; ++cell) {
        nearEnd.Cells[cell] = 0;
    }
    nearEnd.Bases[1] = 72;
    game.SetUpPosition(nearEnd, false);
    game.Play(1, 2);
    EXPECT_EQ(StateGameResult(game.Position()), 1);
    EXPECT_TRUE(game.Finished());
    const TGameState won = game.Position();
    ASSERT_TRUE(game.TakeBack());
    EXPECT_FALSE(game.Finished());
    // Played again, it ends the game again.
    game.Redo();
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(game.Position(), won);
    game.NewGame();
    EXPECT_FALSE(game.Finished());
    EXPECT_FALSE(game.GameStarted());
    EXPECT_EQ(game.Position(), TGameState::Start());
}

TEST(GameRedoTest, TakenBackMovesPlayAgainUntilAnotherMoveIsMade) {
    TGame game;
    game.SetPlayComputer(false);
    for (const int32_t number : {3, 7, 5, 2}) {
        game.Play(game.MoveTop() % 2 == 1 ? 1 : 2, number);
    }
    const TGameState end = game.Position();
    ASSERT_TRUE(game.TakeBack());
    ASSERT_TRUE(game.TakeBack());
    EXPECT_EQ(game.NextRedo()->StartNumber, 5);
    game.Redo();
    EXPECT_EQ(game.NextRedo()->StartNumber, 2);
    // The very move taken back, played by a click, keeps the rest.
    game.Play(2, 2);
    EXPECT_FALSE(game.NextRedo());
    EXPECT_EQ(game.Position(), end);

    ASSERT_TRUE(game.TakeBack());
    ASSERT_TRUE(game.TakeBack());
    game.Play(1, 9);  // another move: a new line of play
    EXPECT_TRUE(game.RedoMoves().empty());
    EXPECT_EQ(FiledNumbers(game), (std::vector<int32_t>{3, 7, 9}));
}

TEST(GameHistoryTest, GrowsOnlyPastTwoHundredMoves) {
    TGame game;
    game.SetPlayComputer(false);
    EXPECT_EQ(game.History().size(), 200u);
    for (int32_t move = 1; move <= 199; ++move) {
        game.Play(move % 2 == 1 ? 1 : 2, 0);  // passes: the game never ends
    }
    EXPECT_EQ(game.History().size(), 200u);
    game.Play(2, 0);  // filed at 200
    EXPECT_EQ(game.History().size(), 404u);
    game.Play(1, 0);
    EXPECT_EQ(game.History().size(), 405u);
    for (int32_t i = 0; i < 10; ++i) {
        game.TakeBack();
    }
    EXPECT_EQ(game.History().size(), 405u) << "a take-back never shortens it";
    game.Play(2, 0);  // filed at 192
    EXPECT_EQ(game.History().size(), 405u);
}

TEST(GameReviewTest, AReviewShowsAnEarlierPositionAndPlayingOnDropsTheRest) {
    TGame game;
    for (const int32_t number : {3, 7, 5, 2}) {
        game.Play(game.PlayerToMove(), number);
    }
    const TGameState afterTwo = game.PositionAfter(2);
    game.Review(2);
    EXPECT_EQ(game.Reviewed(), 2);
    EXPECT_EQ(game.MoveTop(), 5) << "a review changes nothing of the game";
    game.Review(4);
    EXPECT_EQ(game.Reviewed(), -1) << "the last move is the game as it stands";

    game.TakeBack();
    game.Review(2);
    game.PlayOnFromReview();
    EXPECT_EQ(game.Reviewed(), -1);
    EXPECT_EQ(game.MoveTop(), 3);
    EXPECT_EQ(game.Position(), afterTwo);
    EXPECT_TRUE(game.RedoMoves().empty());
    EXPECT_EQ(game.PlayerToMove(), 1);
}

TEST(GameListenerTest, HearsWhichMovesChangedAndEveryOtherChange) {
    TGame game;
    TRecordingListener listener;
    game.SetListener(&listener);
    game.MarkStarted();
    game.Play(1, 2);
    game.Play(2, 2);
    game.TakeBack();
    game.SetLevel(ELevel::High);
    game.SetPlayComputer(false);
    game.Review(0);
    game.NewGame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"state", "moves 1", "moves 2", "moves 2",
                                                        "state", "state", "state", "moves 1"}));
}

TEST(GameTest, EarlierPositionsHaveTheMoverOfTheirMoveToMove) {
    TGame game;
    game.SetPlayComputer(false);
    game.Play(1, 4);
    game.Play(1, 6);  // between two people one player may move twice
    const std::vector<TGameState> earlier = game.EarlierPositions();
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0], TGameState::Start());
    EXPECT_EQ(earlier[1].ToMove, 1);
    EXPECT_EQ(earlier[1].Cells[4], 1);
}

}  // namespace
