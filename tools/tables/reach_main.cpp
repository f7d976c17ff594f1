// talvoro-tables-reach: how often real games come within reach of the
// endgame tables. Plays the match tool's openings with both colours
// between two players (the master at a fixed depth by default) and counts,
// for each number of balls, the positions a player moved in with at most
// that many balls on the board, and the games that had one.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "endgame_index.h"
#include "match_game.h"
#include "match_openings.h"
#include "match_player.h"

namespace {

constexpr int32_t kMaxPlies = 1000;
constexpr int32_t kMostBalls = kMaxTableBalls;

struct TReach {
    int64_t Positions = 0;
    int64_t Games = 0;
};

void Count(const TGameOutcome& outcome, std::vector<TReach>& reach) {
    std::vector<bool> reached(kMostBalls + 1, false);
    for (const TGameState& state : outcome.Positions) {
        const int32_t balls = BallsOnBoard(state);
        for (int32_t most = std::max(balls, 1); most <= kMostBalls; ++most) {
            ++reach[most].Positions;
            reached[most] = true;
        }
    }
    for (int32_t most = 1; most <= kMostBalls; ++most) {
        reach[most].Games += reached[most] ? 1 : 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string player = "master:depth=6";
    int32_t games = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--player") {
            player = argv[i + 1];
        } else if (name == "--games") {
            games = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: talvoro-tables-reach [--player P] [--games N]\n");
            return 2;
        }
    }
    std::vector<TOpening> openings;
    std::string error;
    if (!ReadOpenings(TALVORO_MATCH_OPENINGS, openings, error)) {
        std::fprintf(stderr, "talvoro-tables-reach: %s\n", error.c_str());
        return 1;
    }
    auto first = MakePlayer(player, 1, 100, error);
    auto second = first ? MakePlayer(player, 2, 100, error) : nullptr;
    if (!first || !second) {
        std::fprintf(stderr, "talvoro-tables-reach: %s\n", error.c_str());
        return 2;
    }
    std::vector<TReach> reach(kMostBalls + 1);
    int64_t positions = 0;
    int32_t played = 0;
    for (std::size_t i = 0; played < games && i < openings.size(); ++i) {
        for (int32_t colours = 0; colours < 2 && played < games; ++colours, ++played) {
            const TGameOutcome outcome = colours == 0
                                             ? PlayGame(openings[i], *first, *second, kMaxPlies)
                                             : PlayGame(openings[i], *second, *first, kMaxPlies);
            positions += static_cast<int64_t>(outcome.Positions.size());
            Count(outcome, reach);
        }
    }
    std::printf("%d games of %s, %lld positions moved in\n", played, player.c_str(),
                static_cast<long long>(positions));
    std::printf("balls  positions  share     games  share\n");
    for (int32_t most = 1; most <= kMostBalls; ++most) {
        std::printf(
            "<= %-3d %9lld  %6.3f%%  %5lld  %6.2f%%\n", most,
            static_cast<long long>(reach[most].Positions),
            100.0 * static_cast<double>(reach[most].Positions) / static_cast<double>(positions),
            static_cast<long long>(reach[most].Games),
            100.0 * static_cast<double>(reach[most].Games) / played);
    }
    return 0;
}
