// What a match's results say: an Elo difference with its 95 % interval,
// and a sequential probability ratio test, both counted over opening pairs.
//
// The two games of one opening, one with each colour, are one sample: the
// openings are far from even, so the colours' games of an opening go
// together (the side that has the better of it wins both), and counting
// the games one by one would understate the spread. A pair scores 0, ½, 1,
// 1½ or 2 points: the five counts of the pentanomial.
#pragma once

#include <array>
#include <cstdint>

// Points of the first player over two games: 0, 0.5, 1, 1.5, 2, as an index
// 0..4 into the pentanomial.
struct TPairCounts {
    std::array<int64_t, 5> Counts{};

    void Add(int32_t halfPoints) { ++Counts[static_cast<std::size_t>(halfPoints)]; }
    int64_t Pairs() const;
    // The first player's mean score a game, 0..1, and the variance of the
    // pairs' score a game around it.
    double Mean() const;
    double Variance() const;
};

// The logistic Elo difference of a score a game of `score` (0..1); beyond
// ±2000 at the ends.
double EloOfScore(double score);
// The score a game expected at `elo`.
double ScoreOfElo(double elo);

struct TEloEstimate {
    double Elo = 0;
    double Low = 0;  // the 95 % interval
    double High = 0;
};

// The Elo difference of the pairs' mean score and its 95 % interval: the
// mean ± 1.96 standard errors of the pair scores, each end turned into Elo.
TEloEstimate EstimateElo(const TPairCounts& pairs);

// A sequential probability ratio test of H0: the difference is `Elo0`,
// against H1: it is `Elo1` (logistic Elo); `Alpha` is the chance of
// accepting H1 when H0 holds, `Beta` the other way round.
struct TSprt {
    double Elo0 = 0;
    double Elo1 = 5;
    double Alpha = 0.05;
    double Beta = 0.05;

    // ln(Beta / (1 - Alpha)): at or below it H0 is accepted.
    double LowerBound() const;
    // ln((1 - Beta) / Alpha): at or above it H1 is accepted.
    double UpperBound() const;
    // The log-likelihood ratio of the pairs under H1 against H0, with the
    // pair scores taken as normal around the expected score of each
    // hypothesis and with their observed variance:
    //   LLR = N (s1 - s0) (2 x - s0 - s1) / (2 var).
    double LogLikelihoodRatio(const TPairCounts& pairs) const;
};

enum class ESprtVerdict { Continue, AcceptH0, AcceptH1 };

// No verdict before ten pairs, whatever their ratio: the pairs' spread is
// not known before some of them are in.
ESprtVerdict Judge(const TSprt& test, const TPairCounts& pairs);
