// Words the peer sends for a person to read, its player's name and its
// chat, made plain text: whatever else the bytes were, what is kept can
// only be shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t kMaxNameChars = 40;
constexpr size_t kMaxChatChars = 300;

// `text` as plain text of at most `maxChars` characters: bytes that are not
// UTF-8 and every control character dropped (C0, DEL, C1, and the marks
// that turn the direction of the text around, so that a name cannot
// disguise what follows it), tabs made spaces, spaces trimmed at both ends,
// and cut with "…" when longer.
std::string PeerPlainText(std::string_view text, size_t maxChars);
