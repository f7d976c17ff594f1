#include "clock_comment.h"

#include <charconv>

namespace {

constexpr std::string_view kOpen = "[%clk ";

std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Exactly `least` to `most` digits, the whole of `text`.
bool ReadDigits(std::string_view text, size_t least, size_t most, int64_t& value) {
    if (text.size() < least || text.size() > most || text.front() < '0' || text.front() > '9') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end && value >= 0;
}

// "H:MM:SS" or "H:MM:SS.f" in milliseconds.
bool ReadClockTime(std::string_view text, int64_t& ms) {
    const size_t first = text.find(':');
    const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const size_t point = text.find('.', second);
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    if (!ReadDigits(text.substr(0, first), 1, 3, hours) ||
        !ReadDigits(text.substr(first + 1, second - first - 1), 2, 2, minutes) || minutes > 59 ||
        !ReadDigits(text.substr(second + 1, point - second - 1), 2, 2, seconds) || seconds > 59) {
        return false;
    }
    if (point != std::string_view::npos) {
        const std::string_view digits = text.substr(point + 1);
        if (!ReadDigits(digits, 1, 3, fraction)) {
            return false;
        }
        for (size_t i = digits.size(); i < 3; ++i) {
            fraction *= 10;
        }
    }
    ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction;
    return true;
}

}  // namespace

std::string ClockComment(int64_t ms) {
    const int64_t tenths = ms > 0 ? ms / 100 : 0;
    const int64_t seconds = tenths / 10;
    std::string text = std::string(kOpen) + std::to_string(seconds / 3600) + ':' +
                       TwoDigits(seconds / 60 % 60) + ':' + TwoDigits(seconds % 60);
    if (tenths % 10 != 0) {
        text += '.' + std::to_string(tenths % 10);
    }
    return text + ']';
}

bool ReadClockComment(std::string_view comment, int64_t& ms) {
    const size_t start = comment.find(kOpen);
    if (start == std::string_view::npos) {
        return false;
    }
    const size_t end = comment.find(']', start);
    if (end == std::string_view::npos) {
        return false;
    }
    const size_t from = start + kOpen.size();
    return ReadClockTime(comment.substr(from, end - from), ms);
}
