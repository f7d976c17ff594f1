// The datagrams that find the games hosted on the local network: a
// finder's query, sent to every computer of the network at once, and the
// answer of each host that waits for a joiner. An answer comes from anyone
// on the network and is untrusted: it is read whole or not at all, and
// its name kept as plain text. The code of a game is never in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr uint16_t kDiscoveryPort = 53892;
// A datagram longer than this is not read: an answer with the longest
// name is well under it.
constexpr size_t kMaxDiscoveryBytes = 512;

// What a host says of its game: where to connect on the host's address,
// and what kind of game it is. The words are those of the game's line
// (net_message.h): the host's side, the rules and the time control.
struct TAnnouncedGame {
    int32_t Port = 0;
    int32_t HostSide = 1;
    std::string Rules = "program";
    std::string TimeControl = "-";
    std::string Name;  // the host's player, plain text

    bool operator==(const TAnnouncedGame& other) const;
    bool operator!=(const TAnnouncedGame& other) const { return !(*this == other); }
};

// `talvoro-find 1` and a line end.
std::string FormatFindQuery();
// A query of this version, with or without its line end.
bool IsFindQuery(std::string_view datagram);

// `talvoro-game 1 port P side S rules R time TC name TEXT` and a line end;
// the name made plain text first, so that no name can break the line.
std::string FormatGameAnswer(const TAnnouncedGame& game);
// An answer of this version, or nothing: every word checked for its shape
// and range, one line of at most kMaxDiscoveryBytes, the name cleaned.
std::optional<TAnnouncedGame> ParseGameAnswer(std::string_view datagram);
