// A number in a word from the other side or from a file: decimal digits
// only, no sign, no leading zero, at most `most`. Anything else is no
// number, so that a peer can't slip a sign, a space or a huge value past
// the reader (std::from_chars alone takes a sign).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<int64_t> DecimalWord(std::string_view word, int64_t most) {
    if (word.empty() || word.size() > 11 || (word.size() > 1 && word[0] == '0')) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > most) {
        return std::nullopt;
    }
    return value;
}
