#include "discovery_message.h"

#include <algorithm>

#include "decimal_word.h"
#include "net_parse.h"
#include "peer_text.h"

namespace {

constexpr std::string_view kQuery = "talvoro-find 1";
constexpr std::string_view kAnswerWord = "talvoro-game";
constexpr std::string_view kVersion = "1";

// The datagram's one line: without its line end, and with no other line
// end or NUL inside. Empty for anything else.
std::optional<std::string_view> OneLine(std::string_view datagram) {
    if (datagram.size() > kMaxDiscoveryBytes) {
        return std::nullopt;
    }
    if (!datagram.empty() && datagram.back() == '\n') {
        datagram.remove_suffix(1);
    }
    if (datagram.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return datagram;
}

// The next word, up to a single space or the end; empty when there is none.
std::string_view TakeWord(std::string_view& rest) {
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
    return word;
}

}  // namespace

bool TAnnouncedGame::operator==(const TAnnouncedGame& other) const {
    return Port == other.Port && HostSide == other.HostSide && Rules == other.Rules &&
           TimeControl == other.TimeControl && Name == other.Name;
}

std::string FormatFindQuery() {
    return std::string(kQuery) + '\n';
}

bool IsFindQuery(std::string_view datagram) {
    const std::optional<std::string_view> line = OneLine(datagram);
    return line && *line == kQuery;
}

std::string FormatGameAnswer(const TAnnouncedGame& game) {
    std::string line = std::string(kAnswerWord) + ' ' + std::string(kVersion);
    line += " port " + std::to_string(game.Port) + " side " + std::to_string(game.HostSide);
    line += " rules " + game.Rules + " time " + game.TimeControl + " name";
    const std::string name = PeerPlainText(game.Name, kMaxNameChars);
    if (!name.empty()) {
        line += ' ' + name;
    }
    return line + '\n';
}

std::optional<TAnnouncedGame> ParseGameAnswer(std::string_view datagram) {
    const std::optional<std::string_view> line = OneLine(datagram);
    if (!line) {
        return std::nullopt;
    }
    std::string_view rest = *line;
    if (TakeWord(rest) != kAnswerWord || TakeWord(rest) != kVersion || TakeWord(rest) != "port") {
        return std::nullopt;
    }
    const std::optional<int64_t> port = DecimalWord(TakeWord(rest), 65535);
    const bool sideNamed = TakeWord(rest) == "side";
    const std::string_view side = TakeWord(rest);
    const bool rulesNamed = TakeWord(rest) == "rules";
    const std::string_view rules = TakeWord(rest);
    const bool timeNamed = TakeWord(rest) == "time";
    const std::string_view time = TakeWord(rest);
    // The name is the rest of the line; `name` alone is a host without one.
    const bool nameNamed = rest == "name" || rest.substr(0, 5) == "name ";
    if (!port || *port == 0 || !sideNamed || (side != "1" && side != "2") || !rulesNamed ||
        !IsNetRules(rules) || !timeNamed || !IsNetTimeControl(time) || !nameNamed) {
        return std::nullopt;
    }
    TAnnouncedGame game;
    game.Port = static_cast<int32_t>(*port);
    game.HostSide = side == "1" ? 1 : 2;
    game.Rules = std::string(rules);
    game.TimeControl = std::string(time);
    game.Name = PeerPlainText(rest.substr(std::min<size_t>(rest.size(), 5)), kMaxNameChars);
    return game;
}
