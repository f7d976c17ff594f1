// Who moves: the turn driver with people and computers in the seats,
// through clicks, keys, take-backs, moves played again, reviews, changes
// of seat and input that arrives while a move is shown.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "computer_seats.h"
#include "game.h"
#include "turn_driver.h"

namespace {

// Shows nothing, but hears everything; `duringShow` runs while a move is
// shown, as input that arrives during the board's animation does.
class TShowingListener : public TTurnListener {
public:
    void ShowMove(const TMoveRecord& move) override {
        shown.push_back(move.Player * 10 + move.StartNumber);
        if (shown.size() == kLongestGame && onLongGame) {
            onLongGame();
        }
        if (duringShow) {
            auto once = std::move(duringShow);
            duringShow = nullptr;
            once();
        }
    }
    void Shown() override {}
    bool ShowTakeBack(const TMoveRecord&) override { return true; }
    void MoveRefused(int32_t side, int32_t number) override {
        refused.push_back(side * 10 + number);
    }
    void ThinkingChanged() override {}

    std::vector<int32_t> shown;    // player * 10 + cell, in the order shown
    std::vector<int32_t> refused;  // side * 10 + cell
    std::function<void()> duringShow;
    // Ends a game between computers that would go on for ever.
    static constexpr std::size_t kLongestGame = 2000;
    std::function<void()> onLongGame;
};

// A computer that answers only when the test says so, as the master does
// from its thread.
class THeldSeat : public TSeat {
public:
    ESeatKind Kind() const override { return ESeatKind::Master; }
    void Ask(const TSeatTurn& turn, TSeatAnswer answer) override {
        asked = turn.Position;
        answer_ = std::move(answer);
    }
    void Stop() override { answer_ = nullptr; }
    bool Thinking() const override { return static_cast<bool>(answer_); }
    void Answer(int32_t cell) {
        TSeatAnswer answer = answer_;
        answer(cell);
    }
    TSeatAnswer Late() const { return answer_; }

    TGameState asked;

private:
    TSeatAnswer answer_;
};

class TurnDriverTest : public ::testing::Test {
protected:
    TurnDriverTest() : driver(game) { driver.SetListener(&listener); }

    void TwoPeople() {
        game.SetPlayComputer(false);
        driver.SetSeat(2, std::make_unique<TPersonSeat>());
    }
    void Computer(ELevel level = ELevel::Beginner) {
        game.SetPlayComputer(true);
        driver.SetSeat(2, std::make_unique<TLevelSeat>(level));
    }
    std::vector<int32_t> Filed() const {
        std::vector<int32_t> filed;
        for (const TMoveRecord& move : game.FiledMoves()) {
            filed.push_back(move.Player * 10 + move.StartNumber);
        }
        return filed;
    }

    // Plays a script of steps, as a person gives them: "1:3" a click on
    // the lower row's cell 3, "2:5" on the upper row's, "k4" the key 4,
    // "z" take back, "y" play again, "c+" / "c-" the computer's seat on /
    // off, "r2" review after two moves, "p1:4" a click on the lower row
    // that plays on from the reviewed position, "n" a new game.
    void Run(const std::string& script) {
        std::istringstream steps(script);
        std::string step;
        while (steps >> step) {
            if (step == "z") {
                driver.TakeBack();
            } else if (step == "y") {
                driver.Redo();
            } else if (step == "c+") {
                Computer();
            } else if (step == "c-") {
                TwoPeople();
            } else if (step == "n") {
                driver.NewGame();
            } else if (step[0] == 'k') {
                driver.PersonMove(0, std::stoi(step.substr(1)));
            } else if (step[0] == 'r') {
                driver.Review(std::stoi(step.substr(1)));
            } else if (step[0] == 'p') {
                driver.PlayOnFromReview(step[1] - '0', std::stoi(step.substr(3)));
            } else {
                driver.PersonMove(step[0] - '0', std::stoi(step.substr(2)));
            }
        }
    }

    TGame game;
    TShowingListener listener;
    TTurnDriver driver;
};

struct TTurnCase {
    const char* name;
    bool computer;
    const char* script;
    std::vector<int32_t> filed;  // player * 10 + cell
    int32_t toMove;
};

TEST_F(TurnDriverTest, EveryWayOfPlayGivesTheTurnToTheRightSide) {
    // The level-1 computer's replies from these positions: 12 is answered
    // by 21 (its cell 1), and so on; the table's lines were played out by
    // the level's own search.
    const TTurnCase cases[] = {
        {"two people: whoever clicks first begins", false, "2:4 2:5 1:4", {24, 14}, 2},
        {"two people: a take-back gives the turn back", false, "1:3 2:5 z", {13}, 2},
        {"two people: after a take-back the other may not move twice",
         false,
         "1:3 2:5 z 1:4 2:6",
         {13, 26},
         1},
        {"two people: a move played again keeps the turn in step", false, "1:3 2:5 z z y", {13}, 2},
        {"two people: all taken back, either may begin", false, "1:3 z 2:7", {27}, 1},
        {"the computer answers at once", true, "1:2", {12, 0}, 1},
        {"the computer's row takes no click", true, "2:3", {}, 1},
        {"its reply taken back, the computer waits", true, "1:2 z 1:5", {12}, 2},
        {"a second take-back gives the person his turn", true, "1:2 z z 1:5", {15, 0}, 1},
        {"the reply played again", true, "1:2 z y", {12, 0}, 1},
        {"a key plays the person's row", true, "k3", {13, 0}, 1},
        {"two people: a key before the first move plays the lower row", false, "k3", {13}, 2},
        {"the computer put in the seat whose turn it is moves", false, "1:3 c+", {13, 0}, 1},
        {"the person's seat back: both rows are played by clicks",
         true,
         "1:2 c- 1:4 2:5",
         {12, 0, 14, 25},
         1},
        {"playing on from the start of a review", true, "1:2 r0 p1:4", {14, 0}, 1},
        {"playing on where the computer is to move: it answers",
         true,
         "1:2 1:3 r1 p1:7",
         {12, 0},
         1},
        {"a new game with the computer", true, "1:2 n", {}, 1},
    };
    for (const TTurnCase& turn : cases) {
        SCOPED_TRACE(turn.name);
        game.NewGame();
        driver.NewGame();
        if (turn.computer) {
            Computer();
        } else {
            TwoPeople();
        }
        Run(turn.script);
        std::vector<int32_t> filed = Filed();
        // The computer's replies are checked by who made them, not which
        // cell the level chose: 0 stands for any move of player 2's seat.
        for (std::size_t i = 0; i < filed.size() && i < turn.filed.size(); ++i) {
            if (turn.filed[i] == 0 && filed[i] / 10 == 2) {
                filed[i] = 0;
            }
        }
        EXPECT_EQ(filed, turn.filed);
        EXPECT_EQ(driver.ToMove(), turn.toMove);
    }
}

TEST_F(TurnDriverTest, ATakeBackNeverInventsAPassInTheRecord) {
    TwoPeople();
    Run("1:3 2:5 z 2:5 1:4 z z z 1:3");
    // Every filed move alternates: the record never needs a pass for a
    // side that had balls.
    const std::vector<TMoveRecord> moves = game.FiledMoves();
    for (std::size_t i = 1; i < moves.size(); ++i) {
        EXPECT_NE(moves[i].Player, moves[i - 1].Player) << "move " << i + 1;
    }
    EXPECT_EQ(Filed(), (std::vector<int32_t>{13}));
}

TEST_F(TurnDriverTest, TakingBackAWinningMoveGivesTheWinnerTheTurnBack) {
    TwoPeople();
    // Player 1 has 72 balls and the upper row only its first cell: his
    // cell 2 makes 10 there, takes them and wins.
    TGameState nearEnd = TGameState::Start();
    for (int32_t cell = 11; cell <= kBoardCells; ++cell) {
        nearEnd.Cells[cell] = 0;
    }
    nearEnd.Bases[1] = 72;
    Run("2:1");
    game.SetUpPosition(nearEnd, false);
    Run("1:2");
    ASSERT_TRUE(game.Finished());
    EXPECT_EQ(driver.ToMove(), 0);
    Run("2:1");
    EXPECT_EQ(game.Moves(), 2) << "no move after the end";
    Run("z");
    EXPECT_FALSE(game.Finished());
    EXPECT_EQ(driver.ToMove(), 1) << "the winner's move went back, and his turn with it";
    Run("2:1");
    EXPECT_EQ(game.Moves(), 1);
}

TEST_F(TurnDriverTest, AnEmptyCellIsAPassOnlyByTheProgramsRules) {
    for (const ERules rules : {ERules::Program, ERules::Tournament}) {
        SCOPED_TRACE(std::string(RulesName(rules)));
        game.SetRules(rules);
        driver.NewGame();
        TwoPeople();
        Run("1:1 2:1 1:1 2:1");  // player 1's cell 1 now holds no ball
        ASSERT_EQ(game.Position().Cells[1], 0);
        const EPersonMove pass = driver.PersonMove(1, 1);
        EXPECT_EQ(pass, rules == ERules::Program ? EPersonMove::Played : EPersonMove::NotAllowed);
        EXPECT_EQ(game.Moves(), rules == ERules::Program ? 5 : 4);
    }
}

TEST_F(TurnDriverTest, AMoveTypedWhileAMoveIsShownIsPlayedWhenTheBoardIsFree) {
    TwoPeople();
    listener.duringShow = [this] { EXPECT_EQ(driver.PersonMove(0, 5), EPersonMove::Waiting); };
    Run("k3");
    EXPECT_EQ(Filed(), (std::vector<int32_t>{13, 25}))
        << "the second person's key, typed during the first move, is his move";
    EXPECT_TRUE(listener.refused.empty());
}

TEST_F(TurnDriverTest, AMoveTypedWhileAMoveIsShownThatCannotBePlayedIsRefusedAloud) {
    Computer();
    listener.duringShow = [this] { driver.PersonMove(0, 5); };
    Run("k3");
    EXPECT_EQ(listener.refused, (std::vector<int32_t>{5})) << "the computer was to move";
    EXPECT_EQ(game.Moves(), 2);
    EXPECT_EQ(driver.ToMove(), 1);
}

TEST_F(TurnDriverTest, ATakeBackDuringTheComputersThinkingStopsItAndIsCarriedOut) {
    game.SetPlayComputer(true);
    auto held = std::make_unique<THeldSeat>();
    THeldSeat* computer = held.get();
    driver.SetSeat(2, std::move(held));
    Run("1:2");
    ASSERT_TRUE(driver.ComputerThinking());
    EXPECT_EQ(computer->asked.ToMove, 2);
    const TSeatAnswer late = computer->Late();
    Run("z");
    EXPECT_FALSE(driver.ComputerThinking());
    EXPECT_EQ(game.Moves(), 0);
    EXPECT_EQ(driver.ToMove(), 1);
    late(3);  // an answer the stop came too late for
    EXPECT_EQ(game.Moves(), 0);
    Run("1:4");
    ASSERT_TRUE(driver.ComputerThinking());
    computer->Answer(3);
    EXPECT_EQ(Filed(), (std::vector<int32_t>{14, 23}));
}

TEST_F(TurnDriverTest, AnAnswerWaitsWhileTheGameIsHeldOrReviewed) {
    game.SetPlayComputer(true);
    auto held = std::make_unique<THeldSeat>();
    THeldSeat* computer = held.get();
    driver.SetSeat(2, std::move(held));
    Run("1:2");
    {
        const TTurnDriver::THold asking(driver);
        computer->Answer(4);
        EXPECT_EQ(game.Moves(), 1) << "held: a question is up";
    }
    EXPECT_EQ(game.Moves(), 2);
    Run("1:6 r1");
    computer->Answer(1);
    EXPECT_EQ(game.Moves(), 3) << "reviewed: the answer waits";
    driver.Review(-1);
    EXPECT_EQ(game.Moves(), 4);
}

TEST_F(TurnDriverTest, TwoComputersPlayAWholeGameAndStopWhenTold) {
    game.SetPlayComputer(true);
    listener.onLongGame = [this] { driver.Freeze(); };
    driver.SetSeat(1, std::make_unique<TLevelSeat>(ELevel::High));
    driver.SetSeat(2, std::make_unique<TLevelSeat>(ELevel::Beginner));
    EXPECT_TRUE(game.Finished()) << "the levels answer at once: the game runs to its end";
    EXPECT_EQ(listener.shown.size(), static_cast<std::size_t>(game.Moves()));
    driver.NewGame();
    EXPECT_TRUE(game.Finished());
    driver.Freeze();
    driver.NewGame();
    EXPECT_EQ(game.Moves(), 0) << "frozen: nobody moves";
}

TEST(MasterSeatTest, AnswersThroughThePosterAndNotAfterAStop) {
    std::vector<std::function<void()>> posted;
    std::mutex guard;
    TMasterSeatOptions options;
    options.StandIn = [](const TGameState& state, const std::vector<TGameState>&,
                         const TMasterLimits&) { return FirstNonEmptyCell(state); };
    TMasterSeat seat([options] { return options; }, []() -> TMaster& { std::abort(); },
                     [&](std::function<void()> work) {
                         const std::lock_guard<std::mutex> lock(guard);
                         posted.push_back(std::move(work));
                     });
    TSeatTurn turn;
    turn.Position = TGameState::Start();
    std::vector<int32_t> answers;
    const auto waitForPost = [&] {
        for (;;) {
            const std::lock_guard<std::mutex> lock(guard);
            if (!posted.empty()) {
                return;
            }
        }
    };
    seat.Ask(turn, [&](int32_t cell) { answers.push_back(cell); });
    waitForPost();
    posted.front()();
    EXPECT_EQ(answers, (std::vector<int32_t>{1}));

    posted.clear();
    seat.Ask(turn, [&](int32_t cell) { answers.push_back(cell); });
    waitForPost();
    seat.Stop();
    posted.front()();
    EXPECT_EQ(answers.size(), 1u) << "stopped before its answer was taken";
}

// In a position of the book the master answers at once, within Ask, with
// one of the book's moves, and never searches; out of it it searches as
// it did without a book.
TEST(MasterSeatTest, PlaysTheBooksMoveAtOnceAndSearchesOutOfIt) {
    auto book = std::make_shared<TOpeningBook>();
    TGameState afterThree = TGameState::Start();
    PlayStateMove(afterThree, 3);
    ASSERT_TRUE(book->Set(afterThree, {6, 4}));
    std::atomic<int32_t> searches{0};
    std::vector<std::function<void()>> posted;
    std::mutex guard;
    TMasterSeatOptions options;
    options.Book = book;
    options.StandIn = [&searches](const TGameState&, const std::vector<TGameState>&,
                                  const TMasterLimits&) {
        ++searches;
        return 8;
    };
    TMasterSeat seat([options] { return options; }, []() -> TMaster& { std::abort(); },
                     [&](std::function<void()> work) {
                         const std::lock_guard<std::mutex> lock(guard);
                         posted.push_back(std::move(work));
                     });
    std::vector<int32_t> answers;
    TSeatTurn turn;
    turn.Position = afterThree;
    for (int32_t i = 0; i < 20; ++i) {
        seat.Ask(turn, [&](int32_t cell) { answers.push_back(cell); });
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(i + 1)) << "answered within Ask";
        EXPECT_TRUE(answers.back() == 6 || answers.back() == 4) << answers.back();
    }
    EXPECT_EQ(searches.load(), 0);

    turn.Position = TGameState::Start();  // not in this book
    seat.Ask(turn, [&](int32_t cell) { answers.push_back(cell); });
    for (bool waiting = true; waiting;) {
        const std::lock_guard<std::mutex> lock(guard);
        waiting = posted.empty();
    }
    posted.front()();
    EXPECT_EQ(searches.load(), 1);
    EXPECT_EQ(answers.back(), 8);
}

}  // namespace
