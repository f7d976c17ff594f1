// The encoding of a record text from elsewhere, and the text in UTF-8.
// Many Russian and Kazakh files are written in Windows-1251 or KOI8-R, and
// some editors save UTF-16 with a byte-order mark.
#pragma once

#include <string>
#include <string_view>

enum class ETextEncoding {
    Utf8,         // valid UTF-8 (a NUL byte aside): read as it is
    Utf16Le,      // starts with FF FE
    Utf16Be,      // starts with FE FF
    Windows1251,  // Cyrillic, one byte a letter
    Koi8R,        // Cyrillic, one byte a letter
    Unknown,      // none of these: refused as not UTF-8 (or as binary)
};

// UTF-8 first, then a UTF-16 byte-order mark; otherwise the one of
// Windows-1251 and KOI8-R that reads as the more plausible Cyrillic text,
// and Unknown when neither does (Latin-1, a binary file).
ETextEncoding DetectTextEncoding(std::string_view bytes);

// `bytes` in UTF-8, the byte-order mark dropped. False for UTF-16 that
// breaks off in the middle of a character or holds a lone surrogate, and
// for Utf8 and Unknown, which need no decoding.
bool DecodeToUtf8(std::string_view bytes, ETextEncoding encoding, std::string& utf8);

// `bytes` as UTF-8 text in `text`: the bytes themselves when they need no
// decoding (UTF-8, or Unknown, left for the reader to refuse), else decoded
// into `storage`. False for broken UTF-16.
bool TextInUtf8(std::string_view bytes, std::string& storage, std::string_view& text);
