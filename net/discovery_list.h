// The games found on the local network, as the join dialog lists them:
// one entry for each host's address and port, kept while its answers come
// and dropped a few seconds after they stop. The list is bounded: once it
// is full, a game not yet listed waits for a place, so that a flood of
// forged answers cannot push out the games already shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "discovery_message.h"

struct TFoundGame {
    std::string Address;  // where the answer came from, as the socket says it
    TAnnouncedGame Game;
    int64_t HeardMs = 0;  // its last answer
};

class TFoundGames {
public:
    static constexpr size_t kMostGames = 32;
    // A finder asks every 2 s: a host is gone after three answers missed.
    static constexpr int64_t kKeepMs = 7000;

    explicit TFoundGames(size_t mostGames = kMostGames, int64_t keepMs = kKeepMs);

    // An answer from `address` at `nowMs`. True when what the list shows
    // changed: a new game, or a game that says something else now.
    bool Heard(const std::string& address, const TAnnouncedGame& game, int64_t nowMs);
    // Drops the games not heard from for too long; true when any went.
    bool Expire(int64_t nowMs);

    // In the order they were first heard from.
    const std::vector<TFoundGame>& Games() const { return games_; }

private:
    size_t mostGames_;
    int64_t keepMs_;
    std::vector<TFoundGame> games_;
};
