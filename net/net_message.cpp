#include "net_message.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ENetFault, std::string_view>, 12> kFaultWords{{
    {ENetFault::Version, "version"},
    {ENetFault::WrongCode, "wrong-code"},
    {ENetFault::HostUnproven, "host-unproven"},
    {ENetFault::BadLine, "bad-line"},
    {ENetFault::LineTooLong, "line-too-long"},
    {ENetFault::Flood, "flood"},
    {ENetFault::OutOfPhase, "out-of-phase"},
    {ENetFault::PositionDiffers, "position-differs"},
    {ENetFault::TimedOut, "timed-out"},
    {ENetFault::TooManyRefusals, "too-many-refusals"},
    {ENetFault::Busy, "busy"},
    {ENetFault::Unknown, "unknown"},
}};

constexpr std::array<std::pair<ERefusal, std::string_view>, 7> kRefusalWords{{
    {ERefusal::NotYourTurn, "not-your-turn"},
    {ERefusal::Illegal, "illegal"},
    {ERefusal::GameOver, "game-over"},
    {ERefusal::WrongPly, "wrong-ply"},
    {ERefusal::NoOffer, "no-offer"},
    {ERefusal::Pending, "pending"},
    {ERefusal::Unknown, "unknown"},
}};

template <class Enum, size_t N>
std::string_view WordOf(const std::array<std::pair<Enum, std::string_view>, N>& words, Enum value) {
    for (const auto& [known, word] : words) {
        if (known == value) {
            return word;
        }
    }
    return "unknown";
}

template <class Enum, size_t N>
Enum ValueOf(const std::array<std::pair<Enum, std::string_view>, N>& words, std::string_view word,
             Enum unknown) {
    for (const auto& [value, known] : words) {
        if (known == word) {
            return value;
        }
    }
    return unknown;
}

std::string_view OfferText(EOfferWord offer, ENetVerb verb) {
    switch (offer) {
        case EOfferWord::Ask:
            return verb == ENetVerb::Draw ? "offer" : "ask";
        case EOfferWord::Yes:
            return "yes";
        case EOfferWord::No:
            break;
    }
    return "no";
}

std::string_view SubjectText(ERefusedSubject subject) {
    switch (subject) {
        case ERefusedSubject::Move:
            return "move";
        case ERefusedSubject::TakeBack:
            return "takeback";
        case ERefusedSubject::Draw:
            break;
    }
    return "draw";
}

std::string Greeting() {
    return std::string(kNetProtocolName) + ' ' + std::to_string(kNetProtocolVersion);
}

std::string Clocks(const int64_t* clockMs) {
    return std::to_string(clockMs[1]) + ' ' + std::to_string(clockMs[2]);
}

std::string GameLine(const TNetMessage& message) {
    std::string line = message.Resume ? "game resume" : "game new";
    line += " side " + std::to_string(message.HostSide) + " rules " + message.Rules + " time " +
            message.TimeControl;
    if (message.Resume) {
        line += " clock " + Clocks(message.ClockMs) + " moves";
        for (const int32_t cell : message.Moves) {
            line += ' ';
            line += std::to_string(cell);
        }
    }
    return line;
}

}  // namespace

std::string_view FaultWord(ENetFault fault) {
    return WordOf(kFaultWords, fault);
}

ENetFault FaultOfWord(std::string_view word) {
    return ValueOf(kFaultWords, word, ENetFault::Unknown);
}

std::string_view RefusalWord(ERefusal refusal) {
    return WordOf(kRefusalWords, refusal);
}

ERefusal RefusalOfWord(std::string_view word) {
    return ValueOf(kRefusalWords, word, ERefusal::Unknown);
}

std::string FormatNetLine(const TNetMessage& message) {
    const auto number = [](int64_t value) { return std::to_string(value); };
    switch (message.Verb) {
        case ENetVerb::HostHello:
            return Greeting() + " challenge " + message.Nonce;
        case ENetVerb::JoinHello:
            return Greeting() + " answer " + message.Digest + " challenge " + message.Nonce;
        case ENetVerb::Welcome:
            return "welcome " + message.Digest;
        case ENetVerb::Name:
            return "name " + message.Text;
        case ENetVerb::Game:
            return GameLine(message);
        case ENetVerb::Ready:
            return "ready " + number(message.Ply) + ' ' + message.Position;
        case ENetVerb::Move:
            return "move " + number(message.Ply) + ' ' + number(message.Cell) + ' ' +
                   number(message.UsedMs) + ' ' + message.Position;
        case ENetVerb::TakeBack:
        case ENetVerb::Draw:
            return std::string(message.Verb == ENetVerb::Draw ? "draw " : "takeback ") +
                   std::string(OfferText(message.Offer, message.Verb)) + ' ' +
                   number(message.OfferMoves);
        case ENetVerb::Resign:
            return "resign";
        case ENetVerb::Chat:
            return "chat " + message.Text;
        case ENetVerb::Clock:
            return "clock " + Clocks(message.ClockMs);
        case ENetVerb::Flag:
            return "flag " + number(message.Player);
        case ENetVerb::Refused:
            return "refused " + std::string(SubjectText(message.Subject)) + ' ' +
                   std::string(RefusalWord(message.Refusal));
        case ENetVerb::Ping:
            return "ping";
        case ENetVerb::Pong:
            return "pong";
        case ENetVerb::Bye:
            return "bye";
        case ENetVerb::Error:
            break;
    }
    return "error " + std::string(FaultWord(message.Fault));
}
