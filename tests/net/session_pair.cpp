#include "session_pair.h"

#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

std::string StandInHash(std::string_view key, std::string_view message) {
    // FNV-1a over the key, a separator and the message, stretched to 32 bytes.
    std::string digest;
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](std::string_view bytes) {
        for (const char byte : bytes) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        }
    };
    mix(key);
    mix("|");
    mix(message);
    for (int round = 0; round < 4; ++round) {
        mix("+");
        for (int shift = 0; shift < 64; shift += 8) {
            digest += static_cast<char>((hash >> shift) & 0xFF);
        }
    }
    return digest;
}

TRandomBytes SeededRandom(uint32_t seed) {
    auto random = std::make_shared<std::mt19937>(seed);
    return [random](size_t count) {
        std::string bytes;
        for (size_t i = 0; i < count; ++i) {
            bytes += static_cast<char>((*random)() & 0xFF);
        }
        return bytes;
    };
}

namespace {

TNetConfig BaseConfig(ENetRole role, const std::string& code, uint32_t seed) {
    TNetConfig config;
    config.Role = role;
    config.Code = code;
    config.Hash = StandInHash;
    config.Random = SeededRandom(seed);
    return config;
}

}  // namespace

TNetConfig HostConfig(const std::string& code) {
    TNetConfig config = BaseConfig(ENetRole::Host, code, 1);
    config.Name = "Хозяин";
    return config;
}

TNetConfig JoinerConfig(const std::string& code) {
    TNetConfig config = BaseConfig(ENetRole::Joiner, code, 2);
    config.Name = "Гость";
    return config;
}

bool TSessionSide::Saw(ENetEventKind kind) const {
    for (const TNetEvent& event : Events) {
        if (event.Kind == kind) {
            return true;
        }
    }
    return false;
}

const TNetEvent& TSessionSide::Last(ENetEventKind kind) const {
    for (auto it = Events.rbegin(); it != Events.rend(); ++it) {
        if (it->Kind == kind) {
            return *it;
        }
    }
    throw std::logic_error("no such event");
}

TSessionPair::TSessionPair(TNetConfig host, TNetConfig joiner)
    : Host(std::move(host)), Joiner(std::move(joiner)) {}

void TSessionPair::Connect() {
    Deliver(Joiner, Joiner.Session.Start(NowMs));
    Deliver(Host, Host.Session.Start(NowMs));
}

void TSessionPair::Deliver(TSessionSide& from, TNetOutput out) {
    std::deque<std::pair<TSessionSide*, TNetOutput>> queue;
    queue.emplace_back(&from, std::move(out));
    while (!queue.empty()) {
        auto [sender, output] = std::move(queue.front());
        queue.pop_front();
        TSessionSide& receiver = Other(*sender);
        for (TNetEvent& event : output.Events) {
            sender->Events.push_back(std::move(event));
        }
        for (const std::string& line : output.Lines) {
            sender->Sent.push_back(line);
            if (!receiver.Closed) {
                queue.emplace_back(&receiver, receiver.Session.Feed(line, NowMs));
            }
        }
        sender->Closed = sender->Closed || output.Close;
    }
}

void TSessionPair::Play(TSessionSide& side, int32_t cell) {
    NowMs += 1000;
    TNetOutput out = side.Session.PlayMove(cell, 1000);
    if (out.Refusal != ERefusal::None) {
        throw std::logic_error("move refused");
    }
    Deliver(side, std::move(out));
}

TSessionSide& TSessionPair::SideToMove() {
    return Host.Session.Game().Mover() == Host.Session.LocalSide() ? Host : Joiner;
}
