// talvoro-match: seeded games between two players from balanced openings,
// each opening played twice with the colours swapped.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "match_game.h"
#include "match_player.h"
#include "tables.h"

namespace {

const char* const kHelp =
    R"(talvoro-match: plays seeded games between two players and counts the results.

Usage: talvoro-match --a PLAYER --b PLAYER [options]

Players:
  level1, level3, level5   the computer opponent's levels
  random                   a random non-empty cell, seeded
  master[:OPTIONS]         the master; OPTIONS is a comma-separated list of
                             time=MS        thinking time per move (default 1000)
                             depth=N        a fixed depth instead of a time
                             tuz=W          weight of a held tuz (hundredths of a ball)
                             cells=W        weight per non-empty cell of lead
                             row=W          weight per ball of lead in the own row
                             quiescence=N   captures played out N plies past the horizon
                             traps=0        no traps set in lost positions
                           e.g. master:time=100  master:depth=8,tuz=0

Options:
  --games N          games in all (default 20); each opening is played twice,
                     first with A as the lower player, then with B
  --opening-plies K  random half-moves of each opening (default 8), drawn again
                     until the bases differ by at most --max-lead
  --max-lead L       the largest base difference of an opening (default 10)
  --max-plies P      a game still going after P half-moves is unfinished (default 1000)
  --seed S           seed of the openings and the random players (default 1)
  --first N          play games N to --games only; the openings before N are
                     still drawn, so two processes can share one match
                     (--games 100, then --first 101 --games 200)
  --verbose          one line per game (without it, one per game A did not win)
  --help             this text

A game is also unfinished when a position comes a third time; the report
shows the moves (player:cell) that went round. Unfinished counts as not won.
The exit status is 0 after a match, 2 after a bad command line.
)";

struct TOptions {
    std::string A, B;
    int32_t Games = 20;
    int32_t OpeningPlies = 8;
    int32_t MaxLead = 10;
    int32_t MaxPlies = 1000;
    uint32_t Seed = 1;
    int32_t First = 1;
    bool Verbose = false;
};

bool ParseNumber(const char* text, int64_t low, int64_t& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low;
}

// False, with a message, for a command line it cannot follow.
bool ParseOptions(int argc, char** argv, TOptions& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            help = true;
            return true;
        }
        if (name == "--verbose") {
            options.Verbose = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "talvoro-match: %s needs a value\n", name.c_str());
            return false;
        }
        const char* value = argv[++i];
        int64_t number = 0;
        if (name == "--a") {
            options.A = value;
        } else if (name == "--b") {
            options.B = value;
        } else if (name == "--games" && ParseNumber(value, 1, number)) {
            options.Games = static_cast<int32_t>(number);
        } else if (name == "--opening-plies" && ParseNumber(value, 0, number)) {
            options.OpeningPlies = static_cast<int32_t>(number);
        } else if (name == "--max-lead" && ParseNumber(value, 0, number)) {
            options.MaxLead = static_cast<int32_t>(number);
        } else if (name == "--max-plies" && ParseNumber(value, 1, number)) {
            options.MaxPlies = static_cast<int32_t>(number);
        } else if (name == "--seed" && ParseNumber(value, 0, number)) {
            options.Seed = static_cast<uint32_t>(number);
        } else if (name == "--first" && ParseNumber(value, 1, number)) {
            options.First = static_cast<int32_t>(number);
        } else {
            std::fprintf(stderr, "talvoro-match: bad option or value: %s %s\n", name.c_str(),
                         value);
            return false;
        }
    }
    if (options.A.empty() || options.B.empty()) {
        std::fprintf(stderr, "talvoro-match: both --a and --b are needed (see --help)\n");
        return false;
    }
    if (options.First > options.Games) {
        std::fprintf(stderr, "talvoro-match: --first is beyond --games\n");
        return false;
    }
    return true;
}

struct TTally {
    int32_t Won = 0, Drawn = 0, Lost = 0, Unfinished = 0;
};

void Count(TTally& tally, int32_t result, int32_t aPlayer) {
    if (result == 0) {
        ++tally.Unfinished;
    } else if (result == 3) {
        ++tally.Drawn;
    } else if (result == aPlayer) {
        ++tally.Won;
    } else {
        ++tally.Lost;
    }
}

void PrintTally(const char* what, const TTally& tally) {
    std::printf("%-14s won %d  drawn %d  lost %d  unfinished %d\n", what, tally.Won, tally.Drawn,
                tally.Lost, tally.Unfinished);
}

int RunMatch(const TOptions& options) {
    std::string error;
    auto a = MakePlayer(options.A, options.Seed * 2 + 1, error);
    auto b = a ? MakePlayer(options.B, options.Seed * 2 + 2, error) : nullptr;
    if (!a || !b) {
        std::fprintf(stderr, "talvoro-match: %s\n", error.c_str());
        return 2;
    }
    std::printf("A = %s, B = %s; games %d to %d, openings of %d plies (lead <= %d), seed %u\n",
                options.A.c_str(), options.B.c_str(), options.First, options.Games,
                options.OpeningPlies, options.MaxLead, options.Seed);
    std::mt19937 random(options.Seed);
    TTally total, asLower, asUpper;
    int64_t plies = 0;
    const auto started = std::chrono::steady_clock::now();
    TOpening opening;
    for (int32_t game = 0; game < options.Games; ++game) {
        const bool aFirst = game % 2 == 0;
        if (aFirst) {
            opening = DrawOpening(random, options.OpeningPlies, options.MaxLead);
        }
        if (game + 1 < options.First) {
            continue;
        }
        const TGameOutcome outcome = aFirst ? PlayGame(opening, *a, *b, options.MaxPlies)
                                            : PlayGame(opening, *b, *a, options.MaxPlies);
        const int32_t aPlayer = aFirst ? 1 : 2;
        Count(total, outcome.Result, aPlayer);
        Count(aFirst ? asLower : asUpper, outcome.Result, aPlayer);
        plies += outcome.Plies;
        const char* verdict = outcome.Result == 0         ? "unfinished"
                              : outcome.Result == 3       ? "draw"
                              : outcome.Result == aPlayer ? "A won"
                                                          : "B won";
        if (options.Verbose || outcome.Result != aPlayer) {
            std::printf("game %d: A %s, %s after %d plies, bases %d:%d\n", game + 1,
                        aFirst ? "lower" : "upper", verdict, outcome.Plies, outcome.Final.Bases[1],
                        outcome.Final.Bases[2]);
        }
        if (outcome.Result == 0) {
            std::printf("  %s; %s\n  moves: %s\n",
                        outcome.ThreeTimes ? "a position came a third time" : "still going",
                        DescribeState(outcome.Final).c_str(), outcome.Cycle.c_str());
        }
        std::fflush(stdout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintTally("A in all:", total);
    PrintTally("A as lower:", asLower);
    PrintTally("A as upper:", asUpper);
    std::printf("%.1f plies a game, %.1f s in all\n",
                static_cast<double>(plies) / (options.Games - options.First + 1), seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    bool help = false;
    if (!ParseOptions(argc, argv, options, help)) {
        return 2;
    }
    if (help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    return RunMatch(options);
}
