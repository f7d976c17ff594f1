// The match tool's statistics against figures worked out by hand from the
// pentanomial: the mean and variance of the pair scores, the Elo and its
// 95 % interval, the log-likelihood ratio and the test's verdicts.
#include <gtest/gtest.h>

#include <cmath>

#include "match_stats.h"

namespace {

TPairCounts Pairs(std::array<int64_t, 5> counts) {
    TPairCounts pairs;
    pairs.Counts = counts;
    return pairs;
}

TEST(MatchStatsTest, EloAndLikelihoodRatioAsWorkedOutByHand) {
    // For counts n0..n4 of pairs scoring 0, 1/4, 1/2, 3/4 and 1 a game:
    // mean m = sum(n_i x_i) / N, variance v = sum(n_i (x_i - m)^2) / N,
    // Elo = -400 log10(1/m - 1), its interval from m ± 1.96 sqrt(v / N),
    // s = 1 / (1 + 10^(-elo / 400)) for elo0 and elo1, and
    // LLR = N (s1 - s0) (2m - s0 - s1) / (2v).
    struct TCase {
        std::array<int64_t, 5> Counts;
        double Elo0, Elo1;
        double Mean, Variance, Elo, Low, High, Llr;
    };
    const TCase cases[] = {
        // Even: m = 0.5, v = (10·0.25 + 20·0.0625 + 20·0.0625 + 10·0.25) / 100.
        {{10, 20, 40, 20, 10}, 0, 10, 0.5, 0.075, 0, -37.442060, 37.442060, -0.137994},
        // m = (2.5 + 15 + 26.25 + 20) / 100 = 0.6375: about +98 Elo.
        {{5, 10, 30, 35, 20},
         0,
         50,
         0.6375,
         0.07171875,
         98.068871,
         59.651312,
         138.985647,
         10.140570},
        {{3, 14, 52, 25, 6}, -5, 15, 0.5425, 0.04506875, 29.603458, 0.619226, 59.005652, 2.253974},
    };
    for (const TCase& c : cases) {
        const TPairCounts pairs = Pairs(c.Counts);
        EXPECT_EQ(pairs.Pairs(), 100);
        EXPECT_NEAR(pairs.Mean(), c.Mean, 1e-12);
        EXPECT_NEAR(pairs.Variance(), c.Variance, 1e-12);
        const TEloEstimate elo = EstimateElo(pairs);
        EXPECT_NEAR(elo.Elo, c.Elo, 1e-5);
        EXPECT_NEAR(elo.Low, c.Low, 1e-5);
        EXPECT_NEAR(elo.High, c.High, 1e-5);
        TSprt test;
        test.Elo0 = c.Elo0;
        test.Elo1 = c.Elo1;
        EXPECT_NEAR(test.LogLikelihoodRatio(pairs), c.Llr, 1e-5);
    }
}

TEST(MatchStatsTest, BoundsAndVerdicts) {
    TSprt test{0, 50, 0.05, 0.05};
    EXPECT_NEAR(test.LowerBound(), std::log(0.05 / 0.95), 1e-12);  // -2.944
    EXPECT_NEAR(test.UpperBound(), std::log(0.95 / 0.05), 1e-12);  // +2.944
    const TSprt uneven{0, 50, 0.05, 0.10};
    EXPECT_NEAR(uneven.LowerBound(), -2.251292, 1e-6);
    EXPECT_NEAR(uneven.UpperBound(), 2.890372, 1e-6);

    // +98 Elo over 100 pairs: LLR 10.1 for [0, 50], past the upper bound.
    EXPECT_EQ(Judge(test, Pairs({5, 10, 30, 35, 20})), ESprtVerdict::AcceptH1);
    // Even: LLR = 100 · 0.0714 · (−0.0714) / 0.15 = −3.40 for [0, 50].
    EXPECT_EQ(Judge(test, Pairs({10, 20, 40, 20, 10})), ESprtVerdict::AcceptH0);
    // The same, ten times fewer pairs: −0.34, not yet decided.
    EXPECT_EQ(Judge(test, Pairs({1, 2, 4, 2, 1})), ESprtVerdict::Continue);
    EXPECT_EQ(Judge(test, TPairCounts{}), ESprtVerdict::Continue);
}

TEST(MatchStatsTest, ScoresAtTheEndsAndPairsAllAlike) {
    EXPECT_DOUBLE_EQ(EloOfScore(0.5), 0);
    EXPECT_NEAR(EloOfScore(ScoreOfElo(100)), 100, 1e-9);
    EXPECT_NEAR(ScoreOfElo(100), 0.640065, 1e-6);
    EXPECT_EQ(EloOfScore(1), 2000);
    EXPECT_EQ(EloOfScore(0), -2000);
    // Every pair drawn both ways: no spread, yet a handful of pairs must
    // not decide anything.
    const TPairCounts alike = Pairs({0, 0, 5, 0, 0});
    EXPECT_EQ(alike.Variance(), 0);
    EXPECT_EQ(Judge(TSprt{0, 40, 0.05, 0.05}, alike), ESprtVerdict::Continue);
    // Taken as 0.01: 5 · 0.0573 · (−0.0573) / 0.02 = −0.82.
    EXPECT_NEAR(TSprt({0, 40, 0.05, 0.05}).LogLikelihoodRatio(alike), -0.82116, 1e-4);
    // One pair lost both ways is already past the lower bound (−3.03), but
    // one pair decides nothing; ten of them do.
    const TSprt test{0, 40, 0.05, 0.05};
    EXPECT_LT(test.LogLikelihoodRatio(Pairs({1, 0, 0, 0, 0})), test.LowerBound());
    EXPECT_EQ(Judge(test, Pairs({1, 0, 0, 0, 0})), ESprtVerdict::Continue);
    EXPECT_EQ(Judge(test, Pairs({0, 0, 0, 0, 9})), ESprtVerdict::Continue);
    EXPECT_EQ(Judge(test, Pairs({10, 0, 0, 0, 0})), ESprtVerdict::AcceptH0);
    EXPECT_EQ(Judge(test, Pairs({0, 0, 0, 0, 10})), ESprtVerdict::AcceptH1);
    const TEloEstimate elo = EstimateElo(Pairs({0, 0, 0, 0, 7}));
    EXPECT_EQ(elo.Elo, 2000);
    EXPECT_EQ(elo.High, 2000);
}

}  // namespace
