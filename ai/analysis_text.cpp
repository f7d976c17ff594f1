#include "analysis_text.h"

#include <charconv>
#include <cstdlib>

namespace {

// Scores beyond this many balls are no scores the master gives.
constexpr int64_t kLargestBalls = 1000;

bool ReadWhole(std::string_view text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end && !text.empty();
}

// "1.50", "-12", "0.5": hundredths of a ball; "#7", "#-7": decided.
bool ReadScore(std::string_view text, int32_t& score) {
    if (!text.empty() && text.front() == '#') {
        int64_t plies = 0;
        if (!ReadWhole(text.substr(1), plies) || std::llabs(plies) >= 10000) {
            return false;
        }
        const bool lost = text.size() > 1 && text[1] == '-';
        const int32_t value = TMaster::kMateScore - static_cast<int32_t>(std::llabs(plies));
        score = lost ? -value : value;
        return true;
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    int64_t whole = 0;
    int64_t hundredths = 0;
    if (!ReadWhole(text.substr(0, point), whole) || whole < 0 || whole > kLargestBalls) {
        return false;
    }
    if (point != std::string_view::npos) {
        const std::string_view fraction = text.substr(point + 1);
        if (fraction.size() > 2 || !ReadWhole(fraction, hundredths) || hundredths < 0) {
            return false;
        }
        hundredths *= fraction.size() == 1 ? 10 : 1;
    }
    const int64_t value = whole * 100 + hundredths;
    score = static_cast<int32_t>(negative ? -value : value);
    return true;
}

// The words of "[%name ...]" in `comment`; false when there is none.
bool Field(std::string_view comment, std::string_view name, std::string_view& a,
           std::string_view& b) {
    const std::string open = "[%" + std::string(name) + " ";
    const size_t start = comment.find(open);
    if (start == std::string_view::npos) {
        return false;
    }
    const size_t end = comment.find(']', start);
    if (end == std::string_view::npos) {
        return false;
    }
    std::string_view words = comment.substr(start + open.size(), end - start - open.size());
    const size_t space = words.find(' ');
    a = words.substr(0, space);
    b = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    return true;
}

}  // namespace

std::string ScoreText(int32_t score) {
    if (IsWonScore(score) || IsLostScore(score)) {
        const int32_t plies = TMaster::kMateScore - std::abs(score);
        return (score > 0 ? "#" : "#-") + std::to_string(plies);
    }
    const int32_t size = std::abs(score);
    std::string hundredths = std::to_string(size % 100);
    if (hundredths.size() < 2) {
        hundredths.insert(0, "0");
    }
    return (score < 0 ? "-" : "") + std::to_string(size / 100) + "." + hundredths;
}

std::string AnalysisComment(const TMoveAnalysis& move) {
    std::string text = MarkText(move.Mark);
    if (!text.empty()) {
        text += ' ';
    }
    return text + "[%eval " + ScoreText(move.Before) + " " + ScoreText(move.After) + "] [%best " +
           std::to_string(move.Best) + "]";
}

bool ReadAnalysisComment(std::string_view comment, int32_t played, TMoveAnalysis& move) {
    std::string_view before;
    std::string_view after;
    std::string_view best;
    std::string_view rest;
    TMoveAnalysis read;
    int64_t cell = 0;
    if (!Field(comment, "eval", before, after) || !Field(comment, "best", best, rest) ||
        !rest.empty() || after.find(' ') != std::string_view::npos ||
        !ReadScore(before, read.Before) || !ReadScore(after, read.After) ||
        !ReadWhole(best, cell) || cell < 0 || cell > 9) {
        return false;
    }
    read.Best = static_cast<int32_t>(cell);
    read.Mark = MarkOf(read.Before, read.After, read.Best, played);
    move = read;
    return true;
}
