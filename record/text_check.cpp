#include "text_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when
// the bytes there do not form one.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80;  // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - at < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

// The end of the run of plain ASCII from `at`, eight bytes at a time: a
// record file is almost all ASCII.
size_t SkipAscii(std::string_view text, size_t at) {
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    while (text.size() - at >= 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
        at += 8;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

}  // namespace

size_t ValidUtf8Prefix(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        at = SkipAscii(text, at);
        if (at == text.size()) {
            break;
        }
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            break;
        }
        at += length;
    }
    return at;
}

TTextCheck CheckRecordText(std::string_view text) {
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul != nullptr) {
        return {ETextFault::NulByte,
                static_cast<size_t>(static_cast<const char*>(nul) - text.data())};
    }
    const size_t valid = ValidUtf8Prefix(text);
    if (valid != text.size()) {
        return {ETextFault::NotUtf8, valid};
    }
    return {};
}

size_t LineOfOffset(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
}

std::string ShortenText(std::string_view text, size_t maxChars) {
    text = text.substr(0, ValidUtf8Prefix(text));
    size_t at = 0;
    for (size_t chars = 0; at < text.size() && chars < maxChars; ++chars) {
        at += SequenceLength(text, at);
    }
    std::string shown(text.substr(0, at));
    if (at < text.size()) {
        shown += "…";
    }
    return shown;
}
