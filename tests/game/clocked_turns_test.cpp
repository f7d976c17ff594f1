// The clocks under the turn driver: the side to move's clock runs, a move
// presses it, a take-back gives the time back, a fallen flag ends the game
// (a draw when the opponent can no longer win), and a pause stops it all.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

#include "computer_seats.h"
#include "game.h"
#include "saved_game.h"
#include "time_manager.h"
#include "turn_driver.h"

namespace {

class TTestTime final : public TClockTimeSource {
public:
    int64_t NowMs() const override { return now; }
    int64_t now = 1'000'000;
};

class TQuietListener final : public TTurnListener {
public:
    void ShowMove(const TMoveRecord&) override {}
    void Shown() override {}
    bool ShowTakeBack(const TMoveRecord&) override { return true; }
    void MoveRefused(int32_t, int32_t) override {}
    void ThinkingChanged() override {}
    void FlagFell(int32_t flagged, int32_t result) override {
        fell = flagged;
        this->result = result;
    }
    int32_t fell = 0;
    int32_t result = 0;
};

// A computer that answers only when the test says so.
class TLateSeat final : public TSeat {
public:
    ESeatKind Kind() const override { return ESeatKind::Master; }
    void Ask(const TSeatTurn&, TSeatAnswer answer) override { answer_ = std::move(answer); }
    void Stop() override { answer_ = nullptr; }
    void Answer(int32_t cell) {
        if (answer_) {
            TSeatAnswer answer = answer_;
            answer(cell);
        }
    }

private:
    TSeatAnswer answer_;
};

class ClockedTurnsTest : public ::testing::Test {
protected:
    ClockedTurnsTest() : driver(game, time) {
        driver.SetListener(&listener);
        game.SetPlayComputer(false);
        driver.SetSeat(2, std::make_unique<TPersonSeat>());
        driver.SetTimeControl(SuddenDeath(5, 3));
        driver.NewGame();
    }
    void Pass(int64_t ms) { time.now += ms; }
    int64_t Left(int32_t player) const { return driver.Clock().RemainingMs(player); }

    TTestTime time;
    TGame game;
    TQuietListener listener;
    TTurnDriver driver;
};

TEST_F(ClockedTurnsTest, TheMoversClockRunsAndAMoveEarnsItsIncrement) {
    EXPECT_EQ(driver.Clock().Running(), 0) << "nobody's clock runs before the first move";
    driver.PersonMove(1, 3);
    EXPECT_EQ(driver.Clock().Running(), 2);
    Pass(2'000);
    driver.PersonMove(2, 5);
    EXPECT_EQ(Left(2), 300'000 - 2'000 + 3'000);
    EXPECT_EQ(game.ClockNow().RemainingMs[2], Left(2));
    EXPECT_EQ(driver.Clock().Running(), 1);
    Pass(10'000);
    // Player 1's first move came before either clock ran: it earned nothing.
    EXPECT_EQ(Left(1), 300'000 - 10'000);
}

TEST_F(ClockedTurnsTest, ATakeBackGivesTheTimeOfTheMoveBack) {
    driver.PersonMove(1, 3);
    Pass(2'000);
    driver.PersonMove(2, 5);
    Pass(7'000);
    driver.PersonMove(1, 4);
    driver.TakeBack();
    EXPECT_EQ(driver.Clock().Running(), 1);
    EXPECT_EQ(Left(1), 300'000) << "player 1's clock as it stood before the move taken back";
    EXPECT_EQ(Left(2), 301'000);
}

TEST_F(ClockedTurnsTest, AFallenFlagLosesTheGameOrDrawsIt) {
    struct TCase {
        const char* name;
        int32_t loserBase;  // the flagged player 2's base; the rest of 162 lies on the board
        int32_t result;
    };
    const TCase cases[] = {
        {"the opponent can still win", 0, 1},
        {"the opponent can no longer win", 82, 3},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        driver.NewGame();
        listener = {};
        driver.PersonMove(1, 3);
        TGameState position = game.Position();
        position.Bases[2] += test.loserBase;
        int32_t taken = test.loserBase;
        for (int32_t cell = 1; cell <= kBoardCells && taken > 0; ++cell) {
            const int32_t balls = std::min(position.Cells[cell], taken);
            position.Cells[cell] -= balls;
            taken -= balls;
        }
        game.SetUpPosition(position, false);
        Pass(300'001);
        driver.CheckClock();
        EXPECT_TRUE(game.Finished());
        EXPECT_EQ(game.LostOnTime(), 2);
        EXPECT_EQ(game.Result(), test.result);
        EXPECT_EQ(listener.fell, 2);
        EXPECT_EQ(listener.result, test.result);
        driver.PersonMove(2, 5);
        EXPECT_EQ(game.Moves(), 1) << "no move after the flag";
    }
}

TEST_F(ClockedTurnsTest, AComputersAnswerAfterItsFlagIsNotFiled) {
    auto late = std::make_unique<TLateSeat>();
    TLateSeat* computer = late.get();
    game.SetPlayComputer(true);
    driver.SetSeat(2, std::move(late));
    driver.NewGame();
    driver.PersonMove(1, 3);
    Pass(301'000);
    computer->Answer(5);
    EXPECT_EQ(game.Moves(), 1);
    EXPECT_EQ(game.LostOnTime(), 2);
    EXPECT_EQ(game.Result(), 1);
}

TEST_F(ClockedTurnsTest, TheMasterDividesItsOwnTime) {
    std::promise<TMasterLimits> given;
    TMasterSeatOptions options;
    options.StandIn = [&given](const TGameState& state, const std::vector<TGameState>&,
                               const TMasterLimits& limits) {
        given.set_value(limits);
        return FirstNonEmptyCell(state);
    };
    game.SetPlayComputer(true);
    driver.SetSeat(2, std::make_unique<TMasterSeat>([options] { return options; },
                                                    []() -> TMaster& { std::abort(); },
                                                    [](std::function<void()>) {}));
    driver.NewGame();
    driver.PersonMove(1, 3);
    const TMasterLimits limits = given.get_future().get();
    const TTimeBudget plan = PlanMoveTime({300'000, 3'000, 0});
    EXPECT_EQ(limits.TimeMs, plan.HardMs);
    EXPECT_EQ(limits.TargetMs, plan.TargetMs);
    EXPECT_LT(limits.TimeMs, 300'000);
}

TEST_F(ClockedTurnsTest, APauseStopsTheClockAndTheMoves) {
    driver.PersonMove(1, 3);
    Pass(1'000);
    driver.PauseClock();
    Pass(60'000);
    EXPECT_EQ(driver.PersonMove(2, 5), EPersonMove::Ignored);
    driver.ResumeClock();
    Pass(1'000);
    driver.PersonMove(2, 5);
    EXPECT_EQ(Left(2), 300'000 - 2'000 + 3'000);
}

TEST_F(ClockedTurnsTest, WithoutAClockNothingRunsAndNoFlagFalls) {
    driver.SetTimeControl({});
    driver.NewGame();
    driver.PersonMove(1, 3);
    EXPECT_EQ(driver.Clock().Running(), 0);
    Pass(100'000'000);
    driver.CheckClock();
    EXPECT_FALSE(game.Finished());
}

}  // namespace

// The window makes its driver before it reads the kept game into the
// game, then lets the driver go on: the clocks must stand as kept, not
// at nothing left.
TEST_F(ClockedTurnsTest, AKeptGameGoesOnWithItsClocksAsKept) {
    driver.PersonMove(1, 3);
    Pass(2'000);
    driver.PersonMove(2, 5);
    Pass(7'000);
    driver.PersonMove(1, 4);
    const std::string kept = KeptGameText(game, "2027.01.04");

    TGame restored;
    TTurnDriver next(restored, time);
    next.Pause();
    TMessage why;
    ASSERT_TRUE(RestoreKeptGame(kept, restored, why));
    next.Resume();
    EXPECT_EQ(next.Clock().RemainingMs(1), 300'000 - 7'000 + 3'000);
    EXPECT_EQ(next.Clock().RemainingMs(2), 301'000);
    EXPECT_EQ(next.Clock().Running(), 2);
}
