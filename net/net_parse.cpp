#include "net_parse.h"

#include <optional>
#include <vector>

#include "decimal_word.h"
#include "peer_text.h"
#include "position_text.h"

namespace {

// The words of a line, one space apart, read one after another. A line
// with an empty word (two spaces, a space at an end) has no words at all.
class TNetWords {
public:
    explicit TNetWords(std::string_view line) {
        size_t begin = 0;
        while (begin <= line.size()) {
            size_t end = line.find(' ', begin);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            if (end == begin) {
                words_.clear();
                return;
            }
            words_.push_back(line.substr(begin, end - begin));
            begin = end + 1;
        }
    }

    bool AtEnd() const { return next_ == words_.size(); }
    size_t Left() const { return words_.size() - next_; }
    std::string_view Next() { return AtEnd() ? std::string_view() : words_[next_++]; }
    bool Expect(std::string_view word) { return Next() == word; }

    // A decimal number without sign or leading zero, at most `max`.
    std::optional<int64_t> Number(int64_t max) { return DecimalWord(Next(), max); }

private:
    std::vector<std::string_view> words_;
    size_t next_ = 0;
};

bool IsHex(std::string_view word, size_t minChars, size_t maxChars) {
    if (word.size() < minChars || word.size() > maxChars || word.size() % 2 != 0) {
        return false;
    }
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A word of the few characters positions and time controls are made of.
bool IsPlainWord(std::string_view word, size_t maxChars, std::string_view allowed) {
    if (word.empty() || word.size() > maxChars) {
        return false;
    }
    for (const char c : word) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
        if (!alnum && allowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool ReadPosition(TNetWords& words, TNetMessage& message) {
    message.Position = std::string(words.Next());
    return IsPlainWord(message.Position, kMaxPositionText, ",/");
}

bool ReadClocks(TNetWords& words, TNetMessage& message) {
    for (int32_t player = 1; player <= 2; ++player) {
        const auto ms = words.Number(kMaxNetMilliseconds);
        if (!ms) {
            return false;
        }
        message.ClockMs[player] = *ms;
    }
    return true;
}

TNetParse Refuse(ENetFault fault = ENetFault::BadLine) {
    TNetParse parse;
    parse.Fault = fault;
    return parse;
}

TNetParse Accept(const TNetMessage& message) {
    TNetParse parse;
    parse.Message = message;
    return parse;
}

// `talvoro-net VERSION challenge NONCE` or `... answer DIGEST challenge NONCE`.
TNetParse ParseGreeting(TNetWords& words) {
    const auto version = words.Number(999999);
    if (!version) {
        return Refuse();
    }
    if (*version != kNetProtocolVersion) {
        return Refuse(ENetFault::Version);
    }
    TNetMessage message;
    message.Verb = ENetVerb::HostHello;
    std::string_view word = words.Next();
    if (word == "answer") {
        message.Verb = ENetVerb::JoinHello;
        message.Digest = std::string(words.Next());
        if (!IsHex(message.Digest, kMinDigestHexChars, kMaxDigestHexChars)) {
            return Refuse();
        }
        word = words.Next();
    }
    message.Nonce = std::string(words.Next());
    if (word != "challenge" || !IsHex(message.Nonce, kNonceHexChars, kNonceHexChars) ||
        !words.AtEnd()) {
        return Refuse();
    }
    return Accept(message);
}

TNetParse ParseGame(TNetWords& words) {
    TNetMessage message;
    message.Verb = ENetVerb::Game;
    const std::string_view kind = words.Next();
    message.Resume = kind == "resume";
    if (!message.Resume && kind != "new") {
        return Refuse();
    }
    if (!words.Expect("side")) {
        return Refuse();
    }
    const auto side = words.Number(2);
    if (!side || *side < 1 || !words.Expect("rules")) {
        return Refuse();
    }
    message.HostSide = static_cast<int32_t>(*side);
    message.Rules = std::string(words.Next());
    if (!IsNetRules(message.Rules) || !words.Expect("time")) {
        return Refuse();
    }
    message.TimeControl = std::string(words.Next());
    if (!IsNetTimeControl(message.TimeControl)) {
        return Refuse();
    }
    if (message.Resume) {
        if (!words.Expect("clock") || !ReadClocks(words, message) || !words.Expect("moves") ||
            words.Left() > static_cast<size_t>(kMaxNetMoves)) {
            return Refuse();
        }
        while (!words.AtEnd()) {
            const auto cell = words.Number(9);
            if (!cell) {
                return Refuse();
            }
            message.Moves.push_back(static_cast<int32_t>(*cell));
        }
    }
    return words.AtEnd() ? Accept(message) : Refuse();
}

TNetParse ParseMove(TNetWords& words) {
    TNetMessage message;
    message.Verb = ENetVerb::Move;
    const auto ply = words.Number(kMaxNetMoves + 1);
    const auto cell = words.Number(9);
    const auto used = words.Number(kMaxNetMilliseconds);
    if (!ply || *ply < 1 || !cell || !used || !ReadPosition(words, message) || !words.AtEnd()) {
        return Refuse();
    }
    message.Ply = static_cast<int32_t>(*ply);
    message.Cell = static_cast<int32_t>(*cell);
    message.UsedMs = *used;
    return Accept(message);
}

TNetParse ParseReady(TNetWords& words) {
    TNetMessage message;
    message.Verb = ENetVerb::Ready;
    const auto moves = words.Number(kMaxNetMoves);
    if (!moves || !ReadPosition(words, message) || !words.AtEnd()) {
        return Refuse();
    }
    message.Ply = static_cast<int32_t>(*moves);
    return Accept(message);
}

TNetParse ParseOffer(TNetWords& words, ENetVerb verb) {
    TNetMessage message;
    message.Verb = verb;
    const std::string_view word = words.Next();
    if (word == (verb == ENetVerb::Draw ? "offer" : "ask")) {
        message.Offer = EOfferWord::Ask;
    } else if (word == "yes") {
        message.Offer = EOfferWord::Yes;
    } else if (word == "no") {
        message.Offer = EOfferWord::No;
    } else {
        return Refuse();
    }
    const auto moves = words.Number(kMaxNetMoves + 1);
    if (!moves || !words.AtEnd()) {
        return Refuse();
    }
    message.OfferMoves = static_cast<int32_t>(*moves);
    return Accept(message);
}

TNetParse ParseRefused(TNetWords& words) {
    TNetMessage message;
    message.Verb = ENetVerb::Refused;
    const std::string_view subject = words.Next();
    if (subject == "move") {
        message.Subject = ERefusedSubject::Move;
    } else if (subject == "takeback") {
        message.Subject = ERefusedSubject::TakeBack;
    } else if (subject == "draw") {
        message.Subject = ERefusedSubject::Draw;
    } else {
        return Refuse();
    }
    message.Refusal = RefusalOfWord(words.Next());
    return words.AtEnd() ? Accept(message) : Refuse();
}

// A line that is its verb alone: `resign`, `ping`, `pong`, `bye`.
TNetParse ParseBare(TNetWords& words, ENetVerb verb) {
    TNetMessage message;
    message.Verb = verb;
    return words.AtEnd() ? Accept(message) : Refuse();
}

// `name TEXT`, `chat TEXT`: the rest of the line, made plain text.
TNetParse ParseText(std::string_view rest, ENetVerb verb) {
    TNetMessage message;
    message.Verb = verb;
    message.Text = PeerPlainText(rest, verb == ENetVerb::Name ? kMaxNameChars : kMaxChatChars);
    return Accept(message);
}

TNetParse ParseWords(std::string_view verb, TNetWords& words) {
    TNetMessage message;
    if (verb == kNetProtocolName) {
        return ParseGreeting(words);
    }
    if (verb == "welcome") {
        message.Verb = ENetVerb::Welcome;
        message.Digest = std::string(words.Next());
        const bool ok = IsHex(message.Digest, kMinDigestHexChars, kMaxDigestHexChars);
        return ok && words.AtEnd() ? Accept(message) : Refuse();
    }
    if (verb == "game") {
        return ParseGame(words);
    }
    if (verb == "ready") {
        return ParseReady(words);
    }
    if (verb == "move") {
        return ParseMove(words);
    }
    if (verb == "takeback" || verb == "draw") {
        return ParseOffer(words, verb == "draw" ? ENetVerb::Draw : ENetVerb::TakeBack);
    }
    if (verb == "clock") {
        message.Verb = ENetVerb::Clock;
        return ReadClocks(words, message) && words.AtEnd() ? Accept(message) : Refuse();
    }
    if (verb == "flag") {
        message.Verb = ENetVerb::Flag;
        const auto player = words.Number(2);
        message.Player = player ? static_cast<int32_t>(*player) : 0;
        return message.Player >= 1 && words.AtEnd() ? Accept(message) : Refuse();
    }
    if (verb == "refused") {
        return ParseRefused(words);
    }
    if (verb == "error") {
        message.Verb = ENetVerb::Error;
        message.Fault = FaultOfWord(words.Next());
        return words.AtEnd() ? Accept(message) : Refuse();
    }
    if (verb == "resign" || verb == "ping" || verb == "pong" || verb == "bye") {
        const ENetVerb bare = verb == "resign" ? ENetVerb::Resign
                              : verb == "ping" ? ENetVerb::Ping
                              : verb == "pong" ? ENetVerb::Pong
                                               : ENetVerb::Bye;
        return ParseBare(words, bare);
    }
    return Refuse();
}

}  // namespace

TNetParse ParseNetLine(std::string_view line) {
    const size_t space = line.find(' ');
    const std::string_view verb = line.substr(0, space);
    if (verb == "name" || verb == "chat") {
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        return ParseText(rest, verb == "name" ? ENetVerb::Name : ENetVerb::Chat);
    }
    TNetWords words(line);
    if (words.AtEnd()) {
        return Refuse();
    }
    words.Next();  // the verb
    return ParseWords(verb, words);
}

bool IsNetTimeControl(std::string_view word) {
    if (word == "-") {
        return true;
    }
    if (word.empty() || word.size() > kMaxTimeControlChars || word[0] < '0' || word[0] > '9') {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        const bool digit = word[i] >= '0' && word[i] <= '9';
        const bool part = word[i] == '+' || word[i] == '/' || word[i] == ':';
        if (!digit && !(part && i + 1 < word.size() && word[i + 1] >= '0' && word[i + 1] <= '9')) {
            return false;
        }
    }
    return true;
}

bool IsNetRules(std::string_view word) {
    return word == "program" || word == "tournament";
}
