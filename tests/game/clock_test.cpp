// The players' clocks under every kind of control, driven by a time the
// tests move on themselves; the end of a game on time; and the clocks
// written in a record and brought back from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_text.h"
#include "clock.h"
#include "clock_record.h"
#include "fallen_flag.h"
#include "game_record.h"

namespace {

class TManualTime final : public TClockTimeSource {
public:
    int64_t NowMs() const override { return now_; }
    void Wait(int64_t ms) { now_ += ms; }

private:
    int64_t now_ = 1'000'000;
};

// A clock under `control` on a time of the test's own.
struct TClockRig {
    explicit TClockRig(const TTimeControl& control) { clock.Reset(control); }
    TManualTime time;
    TGameClock clock{time};
};

TTimePeriod ClockPeriod(int32_t moves, int64_t seconds, EMoveBonus bonus = EMoveBonus::Nothing,
                        int64_t bonusSeconds = 0) {
    return {moves, seconds * 1000, bonus, bonusSeconds * 1000};
}

// One step of play on the clocks: a whole move, or start a side, let time
// pass, press, stop without a move, pause or resume.
struct TClockStep {
    char Op;            // 'M' move, 'S' start, 'W' wait, 'P' press, 'X' stop, 'Z' pause, 'R' resume
    int64_t Value = 0;  // the side to start or move, the milliseconds to wait
    int64_t MoveMs = 0;  // how long a move takes
};

void RunClockSteps(TGameClock& clock, TManualTime& time, const std::vector<TClockStep>& steps) {
    for (const TClockStep& step : steps) {
        switch (step.Op) {
            case 'M':
                clock.Start(static_cast<int32_t>(step.Value));
                time.Wait(step.MoveMs);
                clock.Press();
                break;
            case 'S':
                clock.Start(static_cast<int32_t>(step.Value));
                break;
            case 'W':
                time.Wait(step.Value);
                break;
            case 'P':
                clock.Press();
                break;
            case 'X':
                clock.Stop();
                break;
            case 'Z':
                clock.Pause();
                break;
            case 'R':
                clock.Resume();
                break;
            default:
                FAIL() << "no such step " << step.Op;
        }
    }
}

// What the clocks show after a few steps.
struct TClockSeen {
    int64_t Left1, Left2;  // each side's time left
    int32_t Moves1, Moves2;
    int64_t UntilFlag;  // -1: no clock counts down
};

TEST(GameClock, EveryControlCountsAndGivesItsBonus) {
    const TTimeControl whole{{ClockPeriod(0, 60)}};
    const TTimeControl fischer{{ClockPeriod(0, 60, EMoveBonus::Increment, 2)}};
    const TTimeControl bronstein{{ClockPeriod(0, 60, EMoveBonus::Bronstein, 5)}};
    const TTimeControl simple{{ClockPeriod(0, 60, EMoveBonus::SimpleDelay, 5)}};
    const TTimeControl periods{{ClockPeriod(2, 60), ClockPeriod(0, 30)}};
    const TTimeControl repeated{{ClockPeriod(2, 60)}};
    const struct {
        const char* what;
        TTimeControl control;
        std::vector<TClockStep> steps;
        TClockSeen seen;
    } cases[] = {
        {"a whole game: the running clock counts live",
         whole,
         {{'M', 1, 10'000}, {'M', 2, 3'000}, {'S', 1}, {'W', 500}},
         {49'500, 57'000, 1, 1, 49'500}},
        {"Fischer: the increment after every move",
         fischer,
         {{'M', 1, 10'000}, {'M', 2, 3'000}},
         {52'000, 59'000, 1, 1, -1}},
        {"Fischer: a clock stopped without a move gets nothing",
         fischer,
         {{'S', 1}, {'W', 1'000}, {'S', 2}, {'W', 1'000}, {'X'}},
         {59'000, 59'000, 0, 0, -1}},
        {"Bronstein: the time used comes back, at most the delay",
         bronstein,
         {{'M', 1, 3'000}, {'M', 2, 8'000}},
         {60'000, 57'000, 1, 1, -1}},
        {"Bronstein: the clock counts from the start of the move",
         bronstein,
         {{'S', 1}, {'W', 3'000}},
         {57'000, 60'000, 0, 0, 57'000}},
        {"simple delay: nothing is used within the delay",
         simple,
         {{'M', 1, 3'000}, {'M', 2, 8'000}},
         {60'000, 57'000, 1, 1, -1}},
        {"simple delay: the clock waits, and the flag waits with it",
         simple,
         {{'S', 1}, {'W', 3'000}},
         {60'000, 60'000, 0, 0, 62'000}},
        {"simple delay: starting the running clock again gives no second delay",
         simple,
         {{'S', 1}, {'W', 4'000}, {'S', 1}, {'W', 3'000}},
         {58'000, 60'000, 0, 0, 58'000}},
        {"moves in a period: the next period's time at its first move",
         periods,
         {{'M', 1, 10'000}, {'M', 2, 1}, {'M', 1, 10'000}, {'M', 2, 1}, {'M', 1, 5'000}},
         {65'000, 89'998, 3, 2, -1}},
        {"moves in a period: a last period with moves begins again",
         repeated,
         {{'M', 1, 10'000}, {'M', 1, 10'000}, {'M', 1, 10'000}, {'M', 1, 10'000}},
         {140'000, 60'000, 4, 0, -1}},
        {"a pause stops the time, and a press after it counts the rest",
         whole,
         {{'S', 1}, {'W', 1'000}, {'Z'}, {'W', 50'000}, {'R'}, {'W', 1'000}, {'P'}},
         {58'000, 60'000, 1, 0, -1}},
        {"a clock started while paused waits for the resume",
         whole,
         {{'Z'}, {'S', 2}, {'W', 50'000}},
         {60'000, 60'000, 0, 0, -1}},
        {"resumed, it counts again",
         whole,
         {{'Z'}, {'S', 2}, {'W', 50'000}, {'R'}, {'W', 2'000}},
         {60'000, 58'000, 0, 0, 58'000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClockRig rig(c.control);
        RunClockSteps(rig.clock, rig.time, c.steps);
        const TGameClock& clock = rig.clock;
        EXPECT_EQ(clock.RemainingMs(1), c.seen.Left1);
        EXPECT_EQ(clock.RemainingMs(2), c.seen.Left2);
        EXPECT_EQ(clock.State().Moves[1], c.seen.Moves1);
        EXPECT_EQ(clock.State().Moves[2], c.seen.Moves2);
        EXPECT_EQ(clock.MsUntilFlag(), c.seen.UntilFlag);
        EXPECT_EQ(clock.FallenFlag(), 0);
    }
}

TEST(GameClock, APressSaysWhatTheMoveTookAndLeft) {
    TManualTime time;
    TGameClock clock(time);
    clock.Reset({{ClockPeriod(0, 60, EMoveBonus::Increment, 2)}});
    EXPECT_FALSE(clock.Press().has_value());  // nothing runs yet
    clock.Start(2);
    time.Wait(700);
    clock.Pause();
    time.Wait(9'000);
    clock.Resume();
    time.Wait(300);
    const std::optional<TClockPress> press = clock.Press();
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->Side, 2);
    EXPECT_EQ(press->UsedMs, 1'000);
    EXPECT_EQ(press->RemainingMs, 61'000);
    EXPECT_EQ(clock.Running(), 0);
}

TEST(GameClock, AFlagFallsWhenTheTimeIsUpAndStaysDown) {
    const struct {
        const char* what;
        TTimeControl control;
        int64_t justInTime;  // the longest move that is still in time
    } cases[] = {
        {"a whole game", {{ClockPeriod(0, 10)}}, 9'999},
        {"Fischer: the increment comes after the move",
         {{ClockPeriod(0, 10, EMoveBonus::Increment, 5)}},
         9'999},
        {"Bronstein: nothing comes back during the move",
         {{ClockPeriod(0, 10, EMoveBonus::Bronstein, 5)}},
         9'999},
        {"simple delay: the delay first",
         {{ClockPeriod(0, 10, EMoveBonus::SimpleDelay, 5)}},
         14'999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClockRig rig(c.control);
        TManualTime& time = rig.time;
        TGameClock& clock = rig.clock;
        clock.Start(1);
        time.Wait(c.justInTime);
        EXPECT_EQ(clock.FallenFlag(), 0);
        EXPECT_EQ(clock.MsUntilFlag(), 1);
        time.Wait(1);
        EXPECT_EQ(clock.FallenFlag(), 1);
        EXPECT_EQ(clock.MsUntilFlag(), 0);
        EXPECT_FALSE(clock.Press().has_value()) << "a move after the flag fell counts for nothing";
        EXPECT_EQ(clock.FallenFlag(), 1);
        EXPECT_EQ(clock.RemainingMs(1), 0);
        clock.Start(2);
        EXPECT_EQ(clock.Running(), 0) << "no clock starts after a fallen flag";
        clock.Pause();
        clock.Reset(c.control);
        EXPECT_EQ(clock.FallenFlag(), 0);
        EXPECT_FALSE(clock.Paused()) << "a new game begins unpaused";
    }
}

TEST(GameClock, WithoutAClockNothingRunsAndNoFlagFalls) {
    TManualTime time;
    TGameClock clock(time);
    clock.Reset({});
    clock.Start(1);
    time.Wait(1'000'000);
    EXPECT_EQ(clock.Running(), 0);
    EXPECT_FALSE(clock.Press().has_value());
    EXPECT_EQ(clock.FallenFlag(), 0);
    EXPECT_EQ(clock.MsUntilFlag(), -1);
}

TEST(GameClock, RestoredClocksGoOnAsTheyStood) {
    const TTimeControl control{{ClockPeriod(2, 60, EMoveBonus::Bronstein, 3), ClockPeriod(0, 30)}};
    const std::vector<TClockStep> before = {{'M', 1, 7'000}, {'M', 2, 2'000}, {'M', 1, 4'000}};
    const std::vector<TClockStep> after = {{'M', 2, 6'000}, {'S', 1}, {'W', 1'000}};
    TManualTime time;
    TGameClock played(time);
    played.Reset(control);
    RunClockSteps(played, time, before);
    TManualTime laterTime;  // the next start: another time altogether
    laterTime.Wait(123'456'789);
    TGameClock restored(laterTime);
    restored.Restore(control, played.State());
    EXPECT_EQ(restored.State(), played.State());
    RunClockSteps(played, time, after);
    RunClockSteps(restored, laterTime, after);
    for (const int32_t side : {1, 2}) {
        EXPECT_EQ(restored.RemainingMs(side), played.RemainingMs(side)) << "side " << side;
    }
}

// A sound position with these bases, the other balls spread over the rows.
TGameState PositionWithBases(int32_t base1, int32_t base2) {
    TGameState state;
    state.Bases[1] = base1;
    state.Bases[2] = base2;
    int32_t left = kTotalBalls - base1 - base2;
    for (int32_t cell = 1; cell <= kBoardCells && left > 0; ++cell, --left) {
        state.Cells[cell] = 1;
    }
    state.Cells[1] += left;
    return state;
}

TEST(FallenFlag, TheOtherSideWinsUnlessItCanNoLongerWin) {
    const struct {
        int32_t base1, base2, flagged, result;
    } cases[] = {
        {0, 0, 1, 2},    // the start: plenty left to win
        {80, 0, 1, 2},   // 82 balls off player 1's base: still enough
        {81, 0, 1, 3},   // 81 at most for player 2: a draw
        {81, 0, 2, 1},   // player 1 needs one more of 81
        {40, 81, 2, 3},  // player 1 can gather 81 at most
        {70, 80, 2, 1},  // 70 + 12 on the board
        {81, 81, 1, 3},  // the board empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base1 << ":" << c.base2 << ", flag " << c.flagged);
        const TGameState state = PositionWithBases(c.base1, c.base2);
        EXPECT_EQ(FallenFlagResult(state, c.flagged), c.result);
    }
}

TEST(ClockRecord, TimesGoBesideOtherCommentsAndComeBackAsTheClocksStood) {
    const TTimeControl control{
        {ClockPeriod(2, 600, EMoveBonus::Increment, 5), ClockPeriod(0, 300)}};
    TManualTime time;
    TGameClock clock(time);
    clock.Reset(control);
    TGameRecord record;
    record.Moves = {8, 8, 2, 9, 2};
    record.MoveComments = {{1, "[%eval 0.50 -1.00] [%best 7]"}, {3, "хороший ход"}};
    std::vector<int64_t> leftAfter;
    for (size_t i = 0; i < record.Moves.size(); ++i) {
        clock.Start(MoverAfter(static_cast<int32_t>(i)));
        time.Wait(1'234 * static_cast<int64_t>(i + 1));
        leftAfter.push_back(clock.Press()->RemainingMs);
    }
    leftAfter[3] = -1;  // a move without a time: the player's last one before it holds
    AddClockToRecord(control, leftAfter, record);

    std::vector<TGameRecord> read;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(WriteGameRecords({record}), read, error)) << error.Message;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Tag("TimeControl"), "2/600+5:300");
    EXPECT_EQ(read[0].MoveComments[0].Text, "[%eval 0.50 -1.00] [%best 7] [%clk 0:10:03.7]");
    EXPECT_EQ(read[0].MoveComments[2].Text, "хороший ход [%clk 0:15:05]");
    TMoveAnalysis analysis;
    EXPECT_TRUE(ReadAnalysisComment(read[0].MoveComments[0].Text, 8, analysis))
        << "the analysis reads as before beside the time";
    EXPECT_EQ(ControlInRecord(read[0]), control);
    EXPECT_EQ(ClockTimesInRecord(read[0]),
              (std::vector<int64_t>{603'700, 602'500, 905'000, -1, 898'800}));
    const std::optional<TClockState> state = ClockStateInRecord(read[0]);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->Moves[1], 3);
    EXPECT_EQ(state->Moves[2], 2);
    EXPECT_EQ(state->RemainingMs[1], clock.RemainingMs(1) / 100 * 100);
    // Player 2's time after his second move is not written: his first one
    // holds, with the next period's time that his second move began.
    EXPECT_EQ(state->RemainingMs[2], 602'500 + 300'000);
}

TEST(ClockRecord, ARecordWithoutAClockHasNone) {
    for (const char* tag : {"", "-", "?", "soon"}) {
        SCOPED_TRACE(tag);
        TGameRecord record;
        record.Moves = {8, 8};
        if (*tag != '\0') {
            record.SetTag("TimeControl", tag);
        }
        record.MoveComments = {{1, "[%clk 0:09:51]"}};
        EXPECT_FALSE(ControlInRecord(record).HasClock());
        EXPECT_FALSE(ClockStateInRecord(record).has_value());
    }
}

}  // namespace
