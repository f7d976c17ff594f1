// The table of measured figures against their goals.
#pragma once

#include <string>
#include <vector>

struct TFigure {
    enum class Verdict { kMet, kMissed, kInfo };
    std::string what;
    std::string value;
    std::string goal;  // empty for figures shown for information
    Verdict verdict = Verdict::kInfo;
};

// A figure that meets its goal when `met`.
TFigure Judged(std::string what, std::string value, std::string goal, bool met);
// A figure shown for information, with no goal.
TFigure Shown(std::string what, std::string value);

// A number with `decimals` places and a unit, e.g. Format(2.5, 1, "ms").
std::string Format(double value, int decimals, const std::string& unit);

// Prints the table; true when no goal was missed.
bool PrintReport(const std::vector<TFigure>& figures);
