#include "text_encoding.h"

#include <array>
#include <cstdint>

#include "text_check.h"

namespace {

using TByteTable = std::array<char16_t, 128>;  // the characters of bytes 0x80..0xFF

constexpr char16_t kNoCharacter = 0xFFFD;

constexpr TByteTable kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr TByteTable kKoi8R = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580,
    0x2584, 0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451,
    0x2553, 0x2554, 0x2555, 0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569,
    0x256A, 0x256B, 0x256C, 0x00A9, 0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441,
    0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413, 0x0425, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

char32_t FromTable(const TByteTable& table, unsigned char byte) {
    return byte < 0x80 ? byte : table[byte - 0x80];
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsRussianLower(char32_t c) {
    return (c >= 0x0430 && c <= 0x044F) || c == 0x0451;
}

bool IsRussianUpper(char32_t c) {
    return (c >= 0x0410 && c <= 0x042F) || c == 0x0401;
}

// The letters of Russian text met most often, in either case: a text read
// in the wrong one of the two encodings has far fewer of them.
bool IsFrequentLetter(char32_t c) {
    const char32_t lower = IsRussianUpper(c) ? c + 0x20 : c;
    constexpr std::u32string_view kFrequent = U"оеаинтсрвлкмдпу";
    return kFrequent.find(lower) != std::u32string_view::npos;
}

// The signs a Cyrillic text from elsewhere writes with the high bytes
// besides letters: quotes, dashes, the number sign and the like.
bool IsUsualSign(char32_t c) {
    constexpr std::u32string_view kSigns = U"\u00A0«»–—…№“”„‘’·°";
    return kSigns.find(c) != std::u32string_view::npos;
}

enum class ELetter { None, Latin, Lower, Upper };

ELetter LetterOf(char32_t c) {
    if (IsLatinLetter(c)) {
        return ELetter::Latin;
    }
    if (IsRussianLower(c)) {
        return ELetter::Lower;
    }
    return IsRussianUpper(c) ? ELetter::Upper : ELetter::None;
}

// How much `bytes` read through `table` look like Cyrillic text: frequent
// letters count for it; a capital right after a small letter, a Latin
// letter beside a Cyrillic one in a word, and a high byte that is neither
// a letter nor a usual sign (box drawing, say) count against it.
int64_t Plausibility(std::string_view bytes, const TByteTable& table) {
    int64_t score = 0;
    ELetter previous = ELetter::None;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t c = FromTable(table, b);
        const ELetter letter = LetterOf(c);
        const bool cyrillic = letter == ELetter::Lower || letter == ELetter::Upper;
        if (b >= 0x80 && letter == ELetter::None && !IsUsualSign(c)) {
            score -= 4;
        }
        if (cyrillic && IsFrequentLetter(c)) {
            score += 1;
        }
        if (letter == ELetter::Upper && previous == ELetter::Lower) {
            score -= 3;
        }
        const bool mixed = (letter == ELetter::Latin &&
                            (previous == ELetter::Lower || previous == ELetter::Upper)) ||
                           (cyrillic && previous == ELetter::Latin);
        if (mixed) {
            score -= 4;
        }
        previous = letter;
    }
    return score;
}

bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& utf8) {
    if (bytes.size() % 2 != 0) {
        return false;
    }
    const auto unit = [&](size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? static_cast<char32_t>(first << 8 | second)
                         : static_cast<char32_t>(second << 8 | first);
    };
    utf8.clear();
    utf8.reserve(bytes.size());
    for (size_t at = 2; at < bytes.size(); at += 2) {  // the byte-order mark dropped
        char32_t c = unit(at);
        if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;  // a low surrogate with no high one before it
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            at += 2;
            const char32_t low = at < bytes.size() ? unit(at) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(c, utf8);
    }
    return true;
}

void DecodeBytes(std::string_view bytes, const TByteTable& table, std::string& utf8) {
    utf8.clear();
    utf8.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        AppendUtf8(FromTable(table, static_cast<unsigned char>(byte)), utf8);
    }
}

}  // namespace

ETextEncoding DetectTextEncoding(std::string_view bytes) {
    if (ValidUtf8Prefix(bytes) == bytes.size()) {
        return ETextEncoding::Utf8;
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return ETextEncoding::Utf16Le;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return ETextEncoding::Utf16Be;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        return ETextEncoding::Unknown;  // binary
    }
    const int64_t windows = Plausibility(bytes, kWindows1251);
    const int64_t koi = Plausibility(bytes, kKoi8R);
    if (windows <= 0 && koi <= 0) {
        return ETextEncoding::Unknown;
    }
    return koi > windows ? ETextEncoding::Koi8R : ETextEncoding::Windows1251;
}

bool DecodeToUtf8(std::string_view bytes, ETextEncoding encoding, std::string& utf8) {
    switch (encoding) {
        case ETextEncoding::Utf16Le:
            return DecodeUtf16(bytes, false, utf8);
        case ETextEncoding::Utf16Be:
            return DecodeUtf16(bytes, true, utf8);
        case ETextEncoding::Windows1251:
            DecodeBytes(bytes, kWindows1251, utf8);
            return true;
        case ETextEncoding::Koi8R:
            DecodeBytes(bytes, kKoi8R, utf8);
            return true;
        default:
            return false;
    }
}

bool TextInUtf8(std::string_view bytes, std::string& storage, std::string_view& text) {
    text = bytes;
    const ETextEncoding encoding = DetectTextEncoding(bytes);
    if (encoding == ETextEncoding::Utf8 || encoding == ETextEncoding::Unknown) {
        return true;
    }
    if (!DecodeToUtf8(bytes, encoding, storage)) {
        return false;
    }
    text = storage;
    return true;
}
