#pragma once

// A number in a command line of the engine's protocol.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// A whole decimal number within [low, high]; nothing else: no sign, no
// spaces, no digits left over.
inline std::optional<int64_t> NumberIn(std::string_view word, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    if (fault != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}
