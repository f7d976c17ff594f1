#include "match_gauntlet.h"

#include <cmath>
#include <sstream>

bool SplitGauntlet(const std::string& text, std::vector<std::string>& opponents,
                   std::string& error) {
    opponents.clear();
    std::istringstream list(text);
    std::string part;
    while (std::getline(list, part, ',')) {
        if (part.empty()) {
            error = "an empty opponent in the gauntlet: " + text;
            return false;
        }
        const std::size_t mark = part.find_first_of(":=");
        if (mark != std::string::npos && part[mark] == '=') {
            if (opponents.empty()) {
                error = "an option before any opponent in the gauntlet: " + part;
                return false;
            }
            const char joint = opponents.back().find(':') == std::string::npos ? ':' : ',';
            opponents.back() += joint + part;
        } else {
            opponents.push_back(part);
        }
    }
    if (opponents.empty() || text.back() == ',') {
        error = "no opponents, or an empty one, in the gauntlet: " + text;
        return false;
    }
    return true;
}

TPairCounts PooledPairs(const std::vector<TPairCounts>& byOpponent) {
    TPairCounts pooled;
    for (const TPairCounts& pairs : byOpponent) {
        for (std::size_t i = 0; i < pooled.Counts.size(); ++i) {
            pooled.Counts[i] += pairs.Counts[i];
        }
    }
    return pooled;
}

TEloEstimate GauntletElo(const std::vector<TPairCounts>& byOpponent) {
    double meanSum = 0;
    double varianceSum = 0;  // of the opponents' means
    int32_t played = 0;
    for (const TPairCounts& pairs : byOpponent) {
        const int64_t count = pairs.Pairs();
        if (count == 0) {
            continue;
        }
        meanSum += pairs.Mean();
        varianceSum += pairs.Variance() / static_cast<double>(count);
        ++played;
    }
    if (played == 0) {
        return EstimateElo(TPairCounts{});
    }
    const double mean = meanSum / played;
    const double error = std::sqrt(varianceSum) / played;
    constexpr double kZ95 = 1.959964;
    return {EloOfScore(mean), EloOfScore(mean - kZ95 * error), EloOfScore(mean + kZ95 * error)};
}
