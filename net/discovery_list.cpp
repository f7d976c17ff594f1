#include "discovery_list.h"

#include <algorithm>

TFoundGames::TFoundGames(size_t mostGames, int64_t keepMs)
    : mostGames_(mostGames), keepMs_(keepMs) {}

bool TFoundGames::Heard(const std::string& address, const TAnnouncedGame& game, int64_t nowMs) {
    const auto known = std::find_if(games_.begin(), games_.end(), [&](const TFoundGame& found) {
        return found.Address == address && found.Game.Port == game.Port;
    });
    if (known != games_.end()) {
        known->HeardMs = std::max(known->HeardMs, nowMs);
        if (known->Game == game) {
            return false;
        }
        known->Game = game;
        return true;
    }
    if (games_.size() >= mostGames_) {
        return false;
    }
    games_.push_back(TFoundGame{address, game, nowMs});
    return true;
}

bool TFoundGames::Expire(int64_t nowMs) {
    const auto stale = std::remove_if(games_.begin(), games_.end(), [&](const TFoundGame& found) {
        return nowMs - found.HeardMs > keepMs_;
    });
    const bool any = stale != games_.end();
    games_.erase(stale, games_.end());
    return any;
}
