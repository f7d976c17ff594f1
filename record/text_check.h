// Checks of a record text as a whole before any of it is read, and the
// safe shortening of its pieces for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a text cannot be read at all; Offset is the first bad byte.
// BadUtf16: a text with a UTF-16 byte-order mark that is not UTF-16 after it.
enum class ETextFault { None, NulByte, NotUtf8, BadUtf16 };

struct TTextCheck {
    ETextFault Fault = ETextFault::None;
    size_t Offset = 0;
};

// Finds the first NUL byte (a binary file), else the first byte that breaks
// UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
TTextCheck CheckRecordText(std::string_view text);

// The length of the longest prefix of `text` that is valid UTF-8.
size_t ValidUtf8Prefix(std::string_view text);

// The line (from 1) that holds the byte at `offset`.
size_t LineOfOffset(std::string_view text, size_t offset);

// `text` cut to at most `maxChars` characters, never inside a character,
// with "…" appended when something was cut.
std::string ShortenText(std::string_view text, size_t maxChars);
