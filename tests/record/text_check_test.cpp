// The whole-text check: NUL bytes and every way bytes can break UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "text_check.h"

namespace {

using namespace std::string_literals;

struct TextCase {
    const char* what;
    std::string text;
    ETextFault fault;
    size_t offset;
};

TEST(TextCheck, FindsTheFirstBadByte) {
    const TextCase cases[] = {
        {"plain ASCII", "1. 87(10) 87(10) *", ETextFault::None, 0},
        {"Cyrillic and a dash", "[White \"Айгерим – Ержан\"]", ETextFault::None, 0},
        {"four-byte character", "\xF0\x9F\x98\x80 ok", ETextFault::None, 0},
        {"largest code point", "\xF4\x8F\xBF\xBF", ETextFault::None, 0},
        {"NUL in a long ASCII run", "0123456789abcdef\0xyz"s, ETextFault::NulByte, 16},
        {"NUL wins over bad UTF-8", "\xFF ab\0"s, ETextFault::NulByte, 4},
        {"Latin-1 byte", "Ma\xEFs", ETextFault::NotUtf8, 2},
        {"lone continuation byte", "0123456789\x80", ETextFault::NotUtf8, 10},
        {"overlong slash", "a\xC0\xAF", ETextFault::NotUtf8, 1},
        {"overlong three bytes", "\xE0\x80\xAF", ETextFault::NotUtf8, 0},
        {"surrogate", "ab\xED\xA0\x80", ETextFault::NotUtf8, 2},
        {"past U+10FFFF", "\xF4\x90\x80\x80", ETextFault::NotUtf8, 0},
        {"character cut by the end", "ok \xD0", ETextFault::NotUtf8, 3},
        {"four-byte cut short", "\xF0\x9F\x98 x", ETextFault::NotUtf8, 0},
    };
    for (const TextCase& c : cases) {
        const TTextCheck check = CheckRecordText(c.text);
        EXPECT_EQ(check.Fault, c.fault) << c.what;
        if (c.fault != ETextFault::None) {
            EXPECT_EQ(check.Offset, c.offset) << c.what;
        }
    }
}

TEST(TextCheck, ShortensWithoutSplittingCharacters) {
    EXPECT_EQ(ShortenText("абвгд", 3), "абв…");
    EXPECT_EQ(ShortenText("абв", 3), "абв");
    EXPECT_EQ(ShortenText("", 3), "");
    EXPECT_EQ(LineOfOffset("a\nb\nc", 4), 3u);
}

}  // namespace
