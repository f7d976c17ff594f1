#include "match_clock.h"

#include <cmath>
#include <cstdlib>

#include "game_result.h"

namespace {

constexpr int64_t kLongestBaseMs = 24LL * 3600 * 1000;
constexpr int64_t kLongestIncrementMs = 3600LL * 1000;

// A plain decimal number of milliseconds when multiplied by `unitMs`:
// digits with at most one point, nothing else.
std::optional<int64_t> Milliseconds(const std::string& text, int64_t unitMs) {
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".") {
        return std::nullopt;
    }
    return static_cast<int64_t>(
        std::llround(std::strtod(text.c_str(), nullptr) * static_cast<double>(unitMs)));
}

std::string Decimal(int64_t ms, int64_t unitMs) {
    std::string text = std::to_string(ms / unitMs);
    int64_t rest = ms % unitMs;
    if (rest != 0) {
        text += '.';
        for (int64_t digit = unitMs / 10; digit > 0 && rest != 0; digit /= 10) {
            text += static_cast<char>('0' + rest / digit);
            rest %= digit;
        }
    }
    return text;
}

}  // namespace

std::optional<TTimeControl> ParseTimeControl(const std::string& text) {
    const std::size_t plus = text.find('+');
    std::string base = text.substr(0, plus);
    int64_t unitMs = 60'000;
    if (!base.empty() && base.back() == 's') {
        base.pop_back();
        unitMs = 1'000;
    }
    const std::optional<int64_t> baseMs = Milliseconds(base, unitMs);
    const std::optional<int64_t> incrementMs = plus == std::string::npos
                                                   ? std::optional<int64_t>(0)
                                                   : Milliseconds(text.substr(plus + 1), 1'000);
    if (!baseMs || !incrementMs || *baseMs <= 0 || *baseMs > kLongestBaseMs ||
        *incrementMs > kLongestIncrementMs) {
        return std::nullopt;
    }
    return TTimeControl{*baseMs, *incrementMs};
}

std::string DescribeTimeControl(const TTimeControl& control) {
    const bool minutes = control.BaseMs % 60'000 == 0;
    std::string text =
        minutes ? Decimal(control.BaseMs, 60'000) : Decimal(control.BaseMs, 1'000) + "s";
    return text + "+" + Decimal(control.IncrementMs, 1'000);
}

TGameClocks::TGameClocks(const TTimeControl& control) : control_(control) {
    for (int32_t player = 1; player <= 2; ++player) {
        remaining_[player] = control.BaseMs;
        given_[player] = control.BaseMs;
    }
}

bool TGameClocks::Charge(int32_t player, double usedMs) {
    used_[player] += usedMs;
    remaining_[player] -= static_cast<int64_t>(std::ceil(usedMs));
    if (remaining_[player] < 0) {
        return false;
    }
    remaining_[player] += control_.IncrementMs;
    given_[player] += control_.IncrementMs;
    return true;
}

int32_t ResultOnTime(const TGameState& state, int32_t player) {
    const int32_t opponent = 3 - player;
    return CanStillWin(state.Bases, opponent) ? opponent : 3;
}
