// The datagrams that find games on the local network, on any bytes as
// anyone on the network could send them: reading never crashes; what
// reads is in range, its name one line of plain text, and is written back
// to an answer that reads the same; and the list of games found, fed
// such answers from a handful of addresses over time, stays within its
// bound. Bytes 0x01 part the datagrams; the byte after each gives the
// sender and how much time passed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "discovery_list.h"
#include "discovery_message.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckAnswer(const TAnnouncedGame& game) {
    Check(game.Port >= 1 && game.Port <= 65535);
    Check(game.HostSide == 1 || game.HostSide == 2);
    for (const char c : game.Name) {
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    const std::string written = FormatGameAnswer(game);
    Check(written.size() <= kMaxDiscoveryBytes);
    const std::optional<TAnnouncedGame> again = ParseGameAnswer(written);
    Check(again.has_value() && *again == game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    TFoundGames games(4, 7000);
    int64_t nowMs = 0;
    unsigned char sender = 0;
    while (true) {
        const size_t end = std::min(input.find('\x01'), input.size());
        const std::string_view datagram = input.substr(0, end);
        IsFindQuery(datagram);
        if (const std::optional<TAnnouncedGame> game = ParseGameAnswer(datagram)) {
            CheckAnswer(*game);
            games.Heard("10.0.0." + std::to_string(sender % 8), *game, nowMs);
        }
        Check(games.Games().size() <= 4);
        if (end + 1 >= input.size()) {
            break;
        }
        sender = static_cast<unsigned char>(input[end + 1]);
        nowMs += (sender / 8) * 250;
        games.Expire(nowMs);
        input.remove_prefix(end + 2);
    }
    return 0;
}
