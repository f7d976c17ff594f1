// The match tool's clocks: the time controls it reads, the clocks' account
// of a game, the result of a fallen flag, and players that get their time
// from the clocks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match_clock.h"
#include "match_game.h"
#include "match_openings.h"
#include "match_player.h"

namespace {

TEST(TimeControlTest, ReadsMinutesSecondsAndIncrements) {
    const struct {
        const char* Text;
        int64_t BaseMs;
        int64_t IncrementMs;
        const char* Described;
    } good[] = {
        {"60+1", 3'600'000, 1'000, "60+1"},
        {"5+3", 300'000, 3'000, "5+3"},
        {"0.5+0.1", 30'000, 100, "30s+0.1"},
        {"10s+0.1", 10'000, 100, "10s+0.1"},
        {"40s", 40'000, 0, "40s+0"},
        {"5", 300'000, 0, "5+0"},
        {"1440+3600", 86'400'000, 3'600'000, "1440+3600"},
    };
    for (const auto& c : good) {
        const std::optional<TTimeControl> control = ParseTimeControl(c.Text);
        ASSERT_TRUE(control) << c.Text;
        EXPECT_EQ(control->BaseMs, c.BaseMs) << c.Text;
        EXPECT_EQ(control->IncrementMs, c.IncrementMs) << c.Text;
        EXPECT_EQ(DescribeTimeControl(*control), c.Described) << c.Text;
        const std::optional<TTimeControl> again = ParseTimeControl(c.Described);
        ASSERT_TRUE(again) << c.Described;
        EXPECT_EQ(again->BaseMs, c.BaseMs);
        EXPECT_EQ(again->IncrementMs, c.IncrementMs);
    }
    for (const char* bad : {"", "+1", "5+", "-5+1", "0+1", "0s", "5+3+1", "5 +3", "1e3", "1441",
                            "5+3601", "s", "5s5", ".", "1..5", "5+-1", "5m+3"}) {
        EXPECT_FALSE(ParseTimeControl(bad)) << "'" << bad << "'";
    }
}

TEST(GameClocksTest, ChargesMovesAddsIncrementsAndFlags) {
    TGameClocks clocks({1'000, 100});
    EXPECT_TRUE(clocks.Charge(1, 400));
    EXPECT_EQ(clocks.RemainingMs(1), 700);
    EXPECT_EQ(clocks.RemainingMs(2), 1'000);
    // Down to zero exactly is still in time.
    EXPECT_TRUE(clocks.Charge(1, 700));
    EXPECT_EQ(clocks.RemainingMs(1), 100);
    EXPECT_EQ(clocks.GivenMs(1), 1'200);
    // A part of a millisecond too many is too many.
    EXPECT_FALSE(clocks.Charge(1, 100.25));
    EXPECT_LT(clocks.RemainingMs(1), 0);
    EXPECT_EQ(clocks.GivenMs(1), 1'200);
    EXPECT_DOUBLE_EQ(clocks.UsedMs(1), 1'200.25);
}

TEST(GameClocksTest, AFallenFlagLosesUnlessTheOpponentCannotWin) {
    const struct {
        int32_t Flagged;
        int32_t Base1, Base2;
        int32_t Result;
    } cases[] = {
        {1, 0, 0, 2},   {2, 0, 0, 1},
        {1, 80, 10, 2},  // 82 balls are still within the opponent's reach
        {1, 81, 10, 3},  // at most 81 for him: a draw
        {1, 90, 60, 3}, {2, 10, 81, 3},
        {2, 10, 80, 1}, {1, 10, 81, 2},  // the opponent has nearly won already
    };
    for (const auto& c : cases) {
        TGameState state = TGameState::Start();
        state.Bases[1] = c.Base1;
        state.Bases[2] = c.Base2;
        EXPECT_EQ(ResultOnTime(state, c.Flagged), c.Result)
            << c.Flagged << " with bases " << c.Base1 << ":" << c.Base2;
    }
}

// A random mover that notes both clocks each time it is asked.
class TClockWatcher final : public TMatchPlayer {
public:
    explicit TClockWatcher(uint32_t seed) : random_(MakePlayer("random", seed, 0, error_)) {}

    int32_t Choose(const TMatchTurn& turn) override {
        EXPECT_NE(turn.Clocks, nullptr);
        if (turn.Clocks != nullptr) {
            Seen.push_back({turn.Clocks->RemainingMs(1), turn.Clocks->RemainingMs(2)});
        }
        return random_->Choose(turn);
    }
    std::string Name() const override { return "watcher"; }

    std::vector<std::pair<int64_t, int64_t>> Seen;

private:
    std::string error_;
    std::unique_ptr<TMatchPlayer> random_;
};

TEST(GameClocksTest, PlayersSeeTheirClocksRunAndFillUp) {
    const TTimeControl control{1'000'000, 5'000};
    TClockWatcher lower(1), upper(2);
    TOpening opening;
    ASSERT_TRUE(ReplayOpening({3, 7}, opening));
    const TGameOutcome outcome = PlayGame(opening, lower, upper, 1000, control);
    EXPECT_EQ(outcome.FlagFell, 0);
    ASSERT_GT(lower.Seen.size(), 5u);
    // The opening's moves cost nothing; then each clock is the base, its
    // increments and a little less for the (quick) moves made.
    EXPECT_EQ(lower.Seen.front(), std::make_pair(control.BaseMs, control.BaseMs));
    for (std::size_t move = 0; move < lower.Seen.size(); ++move) {
        const int64_t most = control.BaseMs + static_cast<int64_t>(move) * control.IncrementMs;
        EXPECT_LE(lower.Seen[move].first, most) << move;
        EXPECT_GT(lower.Seen[move].first, most - 1'000) << move;
    }
    for (const int32_t player : {1, 2}) {
        EXPECT_GT(outcome.ClockShare[player], 0) << player;
        EXPECT_LT(outcome.ClockShare[player], 0.01) << player;
        EXPECT_GT(outcome.LeastLeftMs[player], control.BaseMs - 1'000) << player;
    }
}

// The engine program on a short clock plans its own time from `go wtime
// ... btime ...` and spends a fair part of it.
TEST(GameClocksTest, AnEnginePlaysOnItsClock) {
    std::string error;
    auto engine = MakePlayer(std::string("engine:path=") + TALVORO_ENGINE + ",threads=1,hash=1", 7,
                             1000, error);
    ASSERT_NE(engine, nullptr) << error;
    auto random = MakePlayer("random", 7, 1000, error);
    TOpening opening;
    ASSERT_TRUE(ReplayOpening({3, 7}, opening));
    const TGameOutcome outcome = PlayGame(opening, *engine, *random, 1000, {1'000, 20});
    EXPECT_TRUE(outcome.Result != 0 || outcome.ThreeTimes);
    EXPECT_GT(outcome.ClockShare[1], 0.2);
    EXPECT_TRUE(outcome.Times.empty()) << "on a clock no budget a move";
}

}  // namespace
