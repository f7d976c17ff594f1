/*
 * Turns measured values into text and prints them as a table with aligned columns. Judged and
 * Shown wrap finished text, usually from Format, in a figure with its verdict. PrintReport then
 * goes over the figures twice, since the column widths must be known before the first row is
 * printed.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Columns are padded by characters, not bytes: "≤" and "µ" take two or three
// bytes each in UTF-8.
size_t Width(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: "≤ 30 µs" has 10
        // bytes but a width of 7.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

std::string Padded(const std::string& text, size_t width) {
    const size_t w = Width(text);
    // The comparison also keeps the unsigned width - w from wrapping round to a huge length when
    // the text is wider than its column.
    return w >= width ? text : text + std::string(width - w, ' ');
}

const char* VerdictText(TFigure::Verdict verdict) {
    switch (verdict) {
        case TFigure::Verdict::kMet:
            return "met";
        case TFigure::Verdict::kMissed:
            return "MISSED";
        case TFigure::Verdict::kInfo:
            return "";
    }
    return "";
}

}  // namespace

TFigure Judged(std::string what, std::string value, std::string goal, bool met) {
    return {std::move(what), std::move(value), std::move(goal),
            met ? TFigure::Verdict::kMet : TFigure::Verdict::kMissed};
}

TFigure Shown(std::string what, std::string value) {
    return {std::move(what), std::move(value), std::string(), TFigure::Verdict::kInfo};
}

std::string Format(double value, int decimals, const std::string& unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return unit.empty() ? std::string(text) : std::string(text) + " " + unit;
}

bool PrintReport(const std::vector<TFigure>& figures) {
    size_t whatWidth = 0;
    size_t valueWidth = 0;
    size_t goalWidth = 0;
    for (const TFigure& f : figures) {
        whatWidth = std::max(whatWidth, Width(f.what));
        valueWidth = std::max(valueWidth, Width(f.value));
        goalWidth = std::max(goalWidth, Width(f.goal));
    }
    bool allMet = true;
    std::printf("%s  %s  %s\n", Padded("", whatWidth).c_str(), Padded("figure", valueWidth).c_str(),
                "goal");
    for (const TFigure& f : figures) {
        std::printf("%s  %s  %s  %s\n", Padded(f.what, whatWidth).c_str(),
                    Padded(f.value, valueWidth).c_str(), Padded(f.goal, goalWidth).c_str(),
                    VerdictText(f.verdict));
        // Figures shown for information never count as missed, so a table without goals, or an
        // empty one, returns true.
        allMet = allMet && f.verdict != TFigure::Verdict::kMissed;
    }
    return allMet;
}
