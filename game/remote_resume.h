// What a network game in progress needs to be taken up again after the
// program was closed or killed: kept beside the kept game, which holds the
// moves. This side's role and player, where the host listens, and the
// friend's name. Nothing of the game's code: a six-digit code is found
// again from any hash of it in a moment, so the person gives it again and
// the handshake with the other side tells it right or wrong.
//
// The file is read back as outside input: anything that is not a record
// written here, within its limits, is no record at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TRemoteResume {
    bool Host = true;
    std::string Address;  // the host's address, as the joiner reached it; "" for the host
    int32_t Port = 0;     // where the host listens, 1..65535
    int32_t Side = 1;     // this side's player: 1 the lower row, 2 the upper
    std::string Friend;   // the peer's name as plain text, "" when he gave none
};

constexpr size_t kMaxResumeBytes = 2048;
constexpr size_t kMaxResumeAddressChars = 253;

std::string RemoteResumeText(const TRemoteResume& resume);
// The record of `text`; nothing for a text longer than kMaxResumeBytes, a
// line or a key of another kind, a value out of its range, a key missing
// or given twice. The friend's name comes back as plain text.
std::optional<TRemoteResume> ReadRemoteResume(std::string_view text);
