#include "match_stats.h"

#include <algorithm>
#include <cmath>

namespace {

// A pair's score a game, by its index in the pentanomial.
constexpr double kPairScore[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
constexpr double kMaxElo = 2000;
// The first pairs may happen to be all alike, and a variance of nothing
// would make their mean certain: the test would end on two drawn pairs.
// The variance is taken as at least this, a fifth of what pairs between
// close players show (0.05 and more), so a few alike pairs decide nothing.
constexpr double kLeastVariance = 0.01;
// Nor does a handful of pairs all lost or all won, whose spread is nothing
// too but whose mean is far from even: the floor above would let the very
// first pair end the test. The spread needs some pairs to be known at all.
constexpr int64_t kLeastPairs = 10;

}  // namespace

int64_t TPairCounts::Pairs() const {
    int64_t pairs = 0;
    for (const int64_t count : Counts) {
        pairs += count;
    }
    return pairs;
}

double TPairCounts::Mean() const {
    const int64_t pairs = Pairs();
    if (pairs == 0) {
        return 0.5;
    }
    double sum = 0;
    for (std::size_t i = 0; i < Counts.size(); ++i) {
        sum += kPairScore[i] * static_cast<double>(Counts[i]);
    }
    return sum / static_cast<double>(pairs);
}

double TPairCounts::Variance() const {
    const int64_t pairs = Pairs();
    if (pairs == 0) {
        return 0;
    }
    const double mean = Mean();
    double sum = 0;
    for (std::size_t i = 0; i < Counts.size(); ++i) {
        const double away = kPairScore[i] - mean;
        sum += away * away * static_cast<double>(Counts[i]);
    }
    return sum / static_cast<double>(pairs);
}

double EloOfScore(double score) {
    if (score <= 0) {
        return -kMaxElo;
    }
    if (score >= 1) {
        return kMaxElo;
    }
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -kMaxElo, kMaxElo);
}

double ScoreOfElo(double elo) {
    return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0));
}

TEloEstimate EstimateElo(const TPairCounts& pairs) {
    const double mean = pairs.Mean();
    const int64_t count = pairs.Pairs();
    const double error = count > 0 ? std::sqrt(pairs.Variance() / static_cast<double>(count)) : 0.5;
    constexpr double kZ95 = 1.959964;
    return {EloOfScore(mean), EloOfScore(mean - kZ95 * error), EloOfScore(mean + kZ95 * error)};
}

double TSprt::LowerBound() const {
    return std::log(Beta / (1 - Alpha));
}

double TSprt::UpperBound() const {
    return std::log((1 - Beta) / Alpha);
}

double TSprt::LogLikelihoodRatio(const TPairCounts& pairs) const {
    const int64_t count = pairs.Pairs();
    if (count == 0) {
        return 0;
    }
    const double s0 = ScoreOfElo(Elo0);
    const double s1 = ScoreOfElo(Elo1);
    const double variance = std::max(pairs.Variance(), kLeastVariance);
    return static_cast<double>(count) * (s1 - s0) * (2 * pairs.Mean() - s0 - s1) / (2 * variance);
}

ESprtVerdict Judge(const TSprt& test, const TPairCounts& pairs) {
    if (pairs.Pairs() < kLeastPairs) {
        return ESprtVerdict::Continue;
    }
    const double llr = test.LogLikelihoodRatio(pairs);
    if (llr >= test.UpperBound()) {
        return ESprtVerdict::AcceptH1;
    }
    if (llr <= test.LowerBound()) {
        return ESprtVerdict::AcceptH0;
    }
    return ESprtVerdict::Continue;
}
