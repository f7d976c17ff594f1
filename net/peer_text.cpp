#include "peer_text.h"

#include <cstdint>

#include "text_check.h"

namespace {

// The length of the sequence a lead byte of valid UTF-8 begins.
size_t LeadLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

uint32_t CodePoint(std::string_view sequence) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t code = static_cast<unsigned char>(sequence[0]) & kLeadMask[sequence.size()];
    for (size_t i = 1; i < sequence.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    }
    return code;
}

bool IsHidden(uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) ||       // C0, DEL, C1
           code == 0x061C || code == 0x200E || code == 0x200F ||  // direction marks
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x2028 || code == 0x2029;  // line and paragraph separators
}

// The valid UTF-8 of `text` with the hidden characters dropped.
std::string VisibleCharacters(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const size_t valid = ValidUtf8Prefix(text);
        for (size_t at = 0; at < valid;) {
            const size_t length = LeadLength(static_cast<unsigned char>(text[at]));
            const std::string_view sequence = text.substr(at, length);
            const uint32_t code = CodePoint(sequence);
            if (code == '\t') {
                kept += ' ';
            } else if (!IsHidden(code)) {
                kept.append(sequence);
            }
            at += length;
        }
        text.remove_prefix(valid < text.size() ? valid + 1 : valid);  // a bad byte dropped
    }
    return kept;
}

}  // namespace

std::string PeerPlainText(std::string_view text, size_t maxChars) {
    const std::string visible = VisibleCharacters(text);
    const size_t first = visible.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = visible.find_last_not_of(' ');
    return ShortenText(std::string_view(visible).substr(first, last - first + 1), maxChars);
}
