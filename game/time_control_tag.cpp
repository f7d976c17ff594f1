#include "time_control_tag.h"

#include <charconv>

namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMostSeconds = 100 * 3600;
constexpr int64_t kMostBonusSeconds = 3600;
constexpr int32_t kMostMoves = 1000;
constexpr size_t kMostPeriods = 8;

char BonusSign(EMoveBonus bonus) {
    switch (bonus) {
        case EMoveBonus::Increment:
            return '+';
        case EMoveBonus::Bronstein:
            return 'b';
        case EMoveBonus::SimpleDelay:
            return 'd';
        case EMoveBonus::Nothing:
            break;
    }
    return 0;
}

std::string PeriodText(const TTimePeriod& period) {
    std::string text;
    if (period.Moves > 0) {
        text = std::to_string(period.Moves) + '/';
    }
    text += std::to_string(period.TimeMs / kMsPerSecond);
    const char sign = BonusSign(period.Bonus);
    if (sign != 0) {
        text += sign + std::to_string(period.BonusMs / kMsPerSecond);
    }
    return text;
}

// Digits only, the whole of `text`, from `least` to `most`.
bool ReadNumber(std::string_view text, int64_t least, int64_t most, int64_t& value) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end && value >= least && value <= most;
}

bool ReadBonus(char sign, std::string_view text, TTimePeriod& period) {
    switch (sign) {
        case '+':
            period.Bonus = EMoveBonus::Increment;
            break;
        case 'b':
            period.Bonus = EMoveBonus::Bronstein;
            break;
        case 'd':
            period.Bonus = EMoveBonus::SimpleDelay;
            break;
        default:
            return false;
    }
    int64_t seconds = 0;
    if (!ReadNumber(text, 0, kMostBonusSeconds, seconds)) {
        return false;
    }
    period.BonusMs = seconds * kMsPerSecond;
    return true;
}

// "[moves/]seconds[(+|b|d)seconds]"
bool ReadPeriod(std::string_view text, TTimePeriod& period) {
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        int64_t moves = 0;
        if (!ReadNumber(text.substr(0, slash), 1, kMostMoves, moves)) {
            return false;
        }
        period.Moves = static_cast<int32_t>(moves);
        text.remove_prefix(slash + 1);
    }
    const size_t sign = text.find_first_of("+bd");
    int64_t seconds = 0;
    if (!ReadNumber(text.substr(0, sign), 1, kMostSeconds, seconds)) {
        return false;
    }
    period.TimeMs = seconds * kMsPerSecond;
    return sign == std::string_view::npos || ReadBonus(text[sign], text.substr(sign + 1), period);
}

}  // namespace

std::string TimeControlTag(const TTimeControl& control) {
    if (!control.HasClock()) {
        return "-";
    }
    std::string text;
    for (const TTimePeriod& period : control.Periods) {
        text += (text.empty() ? "" : ":") + PeriodText(period);
    }
    return text;
}

bool ReadTimeControlTag(std::string_view value, TTimeControl& control) {
    if (value == "-") {
        control = {};
        return true;
    }
    TTimeControl read;
    while (read.Periods.size() < kMostPeriods) {
        const size_t colon = value.find(':');
        TTimePeriod period;
        if (!ReadPeriod(value.substr(0, colon), period)) {
            return false;
        }
        read.Periods.push_back(period);
        if (colon == std::string_view::npos) {
            control = read;
            return true;
        }
        if (period.Moves == 0) {
            return false;  // nothing can follow the rest of the game
        }
        value.remove_prefix(colon + 1);
    }
    return false;
}
