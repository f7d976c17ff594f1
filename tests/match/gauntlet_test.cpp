// The gauntlet's list of opponents as the command line gives it, and how
// the pairs against each opponent combine: pooled for the sequential test,
// each opponent weighing alike for the Elo, against figures worked out by
// hand.
#include <gtest/gtest.h>

#include "match_gauntlet.h"

namespace {

TEST(GauntletTest, SplitsOpponentsWithTheirOptions) {
    struct TCase {
        const char* Text;
        std::vector<std::string> Opponents;  // empty: refused
    };
    const TCase cases[] = {
        {"alphabeta,mcts", {"alphabeta", "mcts"}},
        // An option goes with the opponent before it, whether or not that
        // one named options of its own.
        {"engine:path=/tmp/e,time=100,threads=1,mcts",
         {"engine:path=/tmp/e,time=100,threads=1", "mcts"}},
        {"alphabeta,time=50,master:depth=3", {"alphabeta:time=50", "master:depth=3"}},
        // A ':' inside a value does not start an opponent.
        {"engine:path=/a:b,hash=8", {"engine:path=/a:b,hash=8"}},
        {"", {}},
        {"time=50,mcts", {}},
        {"alphabeta,,mcts", {}},
        {"alphabeta,", {}},
    };
    for (const TCase& test : cases) {
        std::vector<std::string> opponents;
        std::string error;
        const bool split = SplitGauntlet(test.Text, opponents, error);
        EXPECT_EQ(split, !test.Opponents.empty()) << test.Text;
        if (split) {
            EXPECT_EQ(opponents, test.Opponents) << test.Text;
        } else {
            EXPECT_FALSE(error.empty()) << test.Text;
        }
    }
}

TEST(GauntletTest, PoolsEveryOpponentsPairs) {
    const TPairCounts pooled =
        PooledPairs({TPairCounts{{1, 2, 3, 4, 5}}, TPairCounts{{0, 0, 7, 0, 1}}, TPairCounts{}});
    EXPECT_EQ(pooled.Counts, (std::array<int64_t, 5>{1, 2, 10, 4, 6}));
}

TEST(GauntletTest, CombinedEloWeighsEachOpponentAlike) {
    struct TCase {
        const char* What;
        std::vector<TPairCounts> ByOpponent;
        double Elo, Low, High;
    };
    const TCase cases[] = {
        // 20 pairs each, means 0.5 and 0.675 (variances 0.075, 0.050625):
        // m = 0.5875, error sqrt(0.075 / 20 + 0.050625 / 20) / 2. The pooled
        // pairs have the same mean but, with the opponents' difference in
        // their spread, a wider interval (+3.6 to +122.8).
        {"as many pairs each",
         {TPairCounts{{2, 4, 8, 4, 2}}, TPairCounts{{0, 2, 6, 8, 4}}},
         61.433567,
         6.832976,
         119.241619},
        // 10 pairs all won and 40 even ones (variance 0.125): m = 0.75, not
        // the pooled 0.6; error sqrt(0 + 0.125 / 40) / 2.
        {"fewer pairs against one",
         {TPairCounts{{0, 0, 0, 0, 10}}, TPairCounts{{10, 0, 20, 0, 10}}},
         190.848502,
         143.252137,
         246.064087},
        // An opponent that has played nothing yet is left out.
        {"one not yet played",
         {TPairCounts{{0, 0, 0, 0, 10}}, TPairCounts{{10, 0, 20, 0, 10}}, TPairCounts{}},
         190.848502,
         143.252137,
         246.064087},
    };
    for (const TCase& test : cases) {
        const TEloEstimate elo = GauntletElo(test.ByOpponent);
        EXPECT_NEAR(elo.Elo, test.Elo, 1e-4) << test.What;
        EXPECT_NEAR(elo.Low, test.Low, 1e-4) << test.What;
        EXPECT_NEAR(elo.High, test.High, 1e-4) << test.What;
    }
    const TEloEstimate nothing = GauntletElo({TPairCounts{}, TPairCounts{}});
    EXPECT_EQ(nothing.Elo, 0);
}

}  // namespace
