// Two network sessions, a host and a joiner, wired together in memory:
// what one sends the other is fed, until neither has anything more to
// say. Each side's events and the closing of its connection are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net_session.h"

// A keyed hash good enough to tell codes apart in tests: the real one is
// HMAC-SHA-256 (hmac_sha256.h).
std::string StandInHash(std::string_view key, std::string_view message);

// Random bytes from a seed, so that a test's challenges are the same each run.
TRandomBytes SeededRandom(uint32_t seed);

TNetConfig HostConfig(const std::string& code = "4711");
TNetConfig JoinerConfig(const std::string& code = "4711");

struct TSessionSide {
    explicit TSessionSide(TNetConfig config) : Session(std::move(config)) {}
    TNetSession Session;
    std::vector<TNetEvent> Events;
    std::vector<std::string> Sent;  // every line it sent, in order
    bool Closed = false;

    // Whether an event of `kind` came, and the last one of it.
    bool Saw(ENetEventKind kind) const;
    const TNetEvent& Last(ENetEventKind kind) const;
};

class TSessionPair {
public:
    TSessionPair(TNetConfig host = HostConfig(), TNetConfig joiner = JoinerConfig());

    // The connection is made and both sides talk until quiet.
    void Connect();
    // `out` came from `from`: its lines go to the other side, and so on.
    void Deliver(TSessionSide& from, TNetOutput out);
    // A second later, `side` plays its move (time used: 1 s) and the other reads it.
    void Play(TSessionSide& side, int32_t cell);

    TSessionSide& SideToMove();
    TSessionSide& Other(TSessionSide& side) { return &side == &Host ? Joiner : Host; }

    TSessionSide Host;
    TSessionSide Joiner;
    int64_t NowMs = 1000;
};
