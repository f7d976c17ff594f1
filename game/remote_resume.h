// What a network game in progress needs to be taken up again after the
// program was closed or killed: kept beside the kept game, which holds the
// moves. This side's role and player, where the host listens, the
// friend's name, and a check of the game's code: a salt and the keyed
// hash of it under the code, so that a code given again can be told right
// or wrong while the code itself is never written down.
//
// The file is read back as outside input: anything that is not a record
// written here, within its limits, is no record at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "challenge.h"

struct TRemoteResume {
    bool Host = true;
    std::string Address;    // the host's address, as the joiner reached it; "" for the host
    int32_t Port = 0;       // where the host listens, 1..65535
    int32_t Side = 1;       // this side's player: 1 the lower row, 2 the upper
    std::string Friend;     // the peer's name as plain text, "" when he gave none
    std::string Salt;       // hex
    std::string CodeCheck;  // hex: the keyed hash of the salt under the code
};

constexpr size_t kMaxResumeBytes = 2048;
constexpr size_t kMaxResumeAddressChars = 253;

// `resume` with a fresh salt and the check of `code`.
void SetResumeCode(TRemoteResume& resume, std::string_view code, const TKeyedHash& hash,
                   const TRandomBytes& random);
// Whether `code` is the one the record was kept with.
bool ResumeCodeFits(const TRemoteResume& resume, std::string_view code, const TKeyedHash& hash);

std::string RemoteResumeText(const TRemoteResume& resume);
// The record of `text`; nothing for a text longer than kMaxResumeBytes, a
// line or a key of another kind, a value out of its range, a key missing
// or given twice. The friend's name comes back as plain text.
std::optional<TRemoteResume> ReadRemoteResume(std::string_view text);
