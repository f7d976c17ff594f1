// The game without a window: whose turn it is, take-back and redo, review
// and playing on from it, and what a listener hears.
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

// Plays a click of `side` on cell `number` as the window does: the game
// decides whether it is a move. True when it was.
bool Click(TGame& game, int32_t side, int32_t number) {
    if (!game.AcceptClick(side)) {
        return false;
    }
    game.Play(side, number);
    return true;
}

std::vector<int32_t> FiledNumbers(const TGame& game) {
    std::vector<int32_t> numbers;
    for (int32_t move = 1; move < game.MoveTop(); ++move) {
        numbers.push_back(game.History()[static_cast<size_t>(move)].StartNumber);
    }
    return numbers;
}

TEST(GameTurnTest, AgainstTheComputerTheTurnFollowsTheNumberOfMoves) {
    TGame game;
    EXPECT_FALSE(game.AcceptClick(2)) << "the computer's row";
    EXPECT_FALSE(game.GameStarted()) << "a click on the computer's row starts nothing";
    ASSERT_TRUE(Click(game, 1, 2));
    EXPECT_EQ(game.PlayerToMove(), 2);
    EXPECT_EQ(game.CurPlayer(), 2);
    game.Play(2, 3);  // the computer's reply
    EXPECT_EQ(game.PlayerToMove(), 1);
    EXPECT_EQ(game.MoveTop(), 3);

    // Only the reply taken back: the person's clicks are refused, yet the
    // game counts as begun; a second take-back gives him the turn again.
    ASSERT_TRUE(game.TakeBack());
    EXPECT_EQ(game.PlayerToMove(), 2);
    EXPECT_FALSE(game.AcceptClick(1));
    ASSERT_TRUE(game.TakeBack());
    EXPECT_TRUE(Click(game, 1, 5));
}

TEST(GameTurnTest, BetweenTwoPeopleTheFirstClickChoosesAndTheTurnStaysOnTakeBack) {
    TGame game;
    game.SetPlayComputer(false);
    EXPECT_EQ(game.PlayerToMove(), 0) << "either may begin";
    ASSERT_TRUE(Click(game, 2, 4));
    EXPECT_EQ(game.PlayerToMove(), 1);
    EXPECT_FALSE(Click(game, 2, 5)) << "player 2 moved last";
    ASSERT_TRUE(Click(game, 1, 4));
    ASSERT_TRUE(game.TakeBack());
    // The turn does not go back: player 2 moves again, from the position
    // before player 1's move.
    EXPECT_EQ(game.PlayerToMove(), 2);
    EXPECT_FALSE(Click(game, 1, 4));
    EXPECT_TRUE(Click(game, 2, 6));
    EXPECT_EQ(game.MoveTop(), 3);
    EXPECT_EQ(game.History()[2].Player, 2);
    EXPECT_EQ(game.History()[2].StartNumber, 6);
}

TEST(GameTurnTest, AFinishedGameAcceptsNoClickUntilItsLastMoveIsTakenBack) {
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
    ASSERT_TRUE(Click(game, 1, 2));
    EXPECT_EQ(StateGameResult(game.Position()), 1);
    EXPECT_TRUE(game.Finished());
    EXPECT_FALSE(game.AcceptClick(2));
    const TGameState won = game.Position();
    // Taking back the winning move opens the game again: player 2, whose
    // turn it was after player 1's move, plays on.
    ASSERT_TRUE(game.TakeBack());
    EXPECT_FALSE(game.Finished());
    EXPECT_EQ(game.PlayerToMove(), 2);
    EXPECT_TRUE(game.AcceptClick(2));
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

    game.Review(1);
    EXPECT_FALSE(game.ReviewClickWouldMove(1)) << "after one move the computer is to move";
    game.Review(2);
    EXPECT_FALSE(game.ReviewClickWouldMove(2));
    ASSERT_TRUE(game.ReviewClickWouldMove(1));
    game.TakeBack();
    game.Review(2);
    game.PlayOnFromReview(1);
    EXPECT_EQ(game.Reviewed(), -1);
    EXPECT_EQ(game.MoveTop(), 3);
    EXPECT_EQ(game.Position(), afterTwo);
    EXPECT_TRUE(game.RedoMoves().empty());
    EXPECT_TRUE(Click(game, 1, 4));
}

TEST(GameReviewTest, BetweenTwoPeopleTheNextFiledMoversClickPlaysOn) {
    TGame game;
    game.SetPlayComputer(false);
    game.Play(2, 3);
    game.Play(1, 5);
    game.Play(2, 6);
    game.Review(1);
    EXPECT_FALSE(game.ReviewClickWouldMove(2));
    EXPECT_TRUE(game.ReviewClickWouldMove(1));
    game.Review(0);
    EXPECT_TRUE(game.ReviewClickWouldMove(2)) << "at the start either may begin";
    game.PlayOnFromReview(2);
    EXPECT_EQ(game.Moves(), 0);
    EXPECT_FALSE(game.GameStarted()) << "the click decides who begins";
}

TEST(GameListenerTest, HearsWhichMovesChangedAndEveryOtherChange) {
    TGame game;
    TRecordingListener listener;
    game.SetListener(&listener);
    game.AcceptClick(1);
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
