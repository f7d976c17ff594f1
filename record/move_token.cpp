#include "move_token.h"

namespace {

bool IsCellDigit(char c) {
    return c >= '1' && c <= '9';
}

bool IsBaseDigit(char c) {
    return c >= '0' && c <= '9';
}

// "(N)" with N = 0..162 written without leading zeros, as the whole of `text`.
bool ParseBase(std::string_view text, int32_t& base) {
    if (text.size() < 3 || text.size() > 5 || text.front() != '(' || text.back() != ')') {
        return false;
    }
    const std::string_view digits = text.substr(1, text.size() - 2);
    if (digits.size() > 1 && digits.front() == '0') {
        return false;
    }
    int32_t value = 0;
    for (char c : digits) {
        if (!IsBaseDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value > kTotalBalls) {  // no base holds more than every ball
        return false;
    }
    base = value;
    return true;
}

}  // namespace

bool ParseMoveToken(std::string_view text, TMoveToken& move) {
    move = TMoveToken{};
    if (text == "--") {
        move.Pass = true;
        return true;
    }
    if (text.size() < 2 || !IsCellDigit(text[0]) || !IsCellDigit(text[1])) {
        return false;
    }
    move.Cell = text[0] - '0';
    move.Landing = text[1] - '0';
    std::string_view rest = text.substr(2);
    if (!rest.empty() && rest.front() == 'X') {
        move.Claim = true;
        rest.remove_prefix(1);
    }
    return rest.empty() || ParseBase(rest, move.Base);
}

std::string FormatMoveToken(const TMoveToken& move) {
    if (move.Pass) {
        return "--";
    }
    std::string text{static_cast<char>('0' + move.Cell), static_cast<char>('0' + move.Landing)};
    if (move.Claim) {
        text += 'X';
    }
    if (move.Base >= 0) {
        text += '(' + std::to_string(move.Base) + ')';
    }
    return text;
}
