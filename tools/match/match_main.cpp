// talvoro-match: games between two players from balanced openings, each
// opening played with both colours; the result as an Elo difference over
// the opening pairs, and a sequential test that stops the match as soon
// as the evidence decides it.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "match_game.h"
#include "match_gauntlet.h"
#include "match_openings.h"
#include "match_player.h"
#include "match_stats.h"
#include "tables.h"

namespace {

// Set by SIGINT or SIGTERM: the games under way are played out, no new
// pair is begun, and the report is printed.
volatile sig_atomic_t gInterrupted = 0;

void Interrupt(int) {
    gInterrupted = 1;
}

const char* const kHelp =
    R"(talvoro-match: plays two players against each other and says which is stronger.

Usage: talvoro-match --a PLAYER --b PLAYER [options]
       talvoro-match --a PLAYER --gauntlet PLAYER,PLAYER,... [options]
       talvoro-match --make-openings N [--depth D] [--seed S] > openings.txt

Players:
  level1, level3, level5   the computer opponent's levels
  random                   a random non-empty cell, seeded
  master[:OPTIONS]         the master, in this process; OPTIONS is a comma-separated list of
                             time=MS        thinking time per move (default --time)
                             depth=N        a fixed depth instead of a time
                             hash=MB        its transposition table (default 64)
                             threads=N      threads sharing the table (default 1)
                             tuz=W          weight of a held tuz (hundredths of a ball)
                             cells=W        weight per non-empty cell of lead
                             row=W          weight per ball of lead in the own row
                             tuzboard=W     weight of a held tuz times the share of balls on the board
                             odd=W          weight per odd cell fewer than the opponent
                             quiescence=N   captures played out N plies past the horizon
                             traps=0        no traps set in lost positions
                             ponder=1       thinks on the opponent's time, as the window does
                                            (its threads busy while the opponent thinks)
                             ponder=2       the same work on a table of its own: the processor
                                            time without the warm table (a control for ponder=1)
                           e.g. master:time=100  master:depth=8,tuz=0  master:time=100,ponder=1
  engine:path=PROGRAM[,OPTIONS]
                           a program that speaks the engine protocol, over pipes:
                             time=MS        `go movetime MS` (default --time)
                             depth=N        `go depth N` instead
                             threads=N (default 1), hash=MB   sent as `setoption`
  alphabeta[:OPTIONS]      a plain alpha-beta search of its own (base difference and tuz):
                             time=MS (default --time), depth=N instead, hash=MB (default 16)
  mcts[:OPTIONS]           a Monte Carlo tree search, seeded:
                             time=MS (default --time), playouts=N instead
  --engine PROGRAM         the same as --b engine:path=PROGRAM
  --gauntlet LIST          A against each of these opponents instead of --b, the opening
                           pairs dealt to them in turn (a part like time=50 is an option
                           of the opponent before it): a table for each, the combined Elo
                           (each opponent weighing alike), and --sprt over all of them;
                           --games N is then each opponent's. The master of an earlier
                           commit: tools/match/build-old-master.sh COMMIT DIR

Options:
  --time MS          thinking time of a master or engine that names none (default 1000)
  --tc BASE+INC      play on clocks instead: BASE minutes for each player's game (or
                     seconds as 40s), INC seconds added after each move, e.g. 60+1, 5+3,
                     10s+0.1; engines get `go wtime .. btime .. winc .. binc ..`, the master
                     plans its own time from its clock (its time= and depth= are then
                     unused; the levels and the random mover answer at once anyway). A
                     player whose clock falls below zero loses on time, or draws when his
                     opponent can no longer win
  --openings FILE    the openings, one a line as cells from the start (default: the
                     file shipped with the tool, tools/match/openings.txt)
  --random-openings  draw random openings instead: --opening-plies K random half-moves
                     (default 8), drawn again until the bases differ by at most
                     --max-lead L (default 10), seeded by --seed S (default 1)
  --games N          games at most (default: every opening of the file with both
                     colours; 20 with --random-openings); each opening is played twice,
                     first with A as the lower player, then with B
  --first N          play games N (odd: a pair's first game) to --games only
  --concurrency N    games played side by side, each on its own thread (default 1)
  --sprt E0,E1[,ALPHA,BETA]
                     a sequential probability ratio test of H0: A is E0 Elo stronger,
                     against H1: E1 stronger (alpha and beta default to 0.05); the
                     match stops when the log-likelihood ratio crosses a bound
  --max-plies P      a game still going after P half-moves is unfinished (default 1000)
  --positions FILE   write every position a player moved in, with the game's result,
                     to FILE (for fitting the evaluation: talvoro-tune)
  --verbose          one line per game (without it, one per game A did not win)
  SIGINT or SIGTERM ends the match after the pairs under way, with its report.
  --help             this text

Making openings (--make-openings N): random openings of --opening-plies half-moves
(default 8) whose bases differ by at most --max-lead (default 4) and whose score by
the master at --depth D (default 14, about a second) is within --max-score hundredths
of a ball (default 100), no position twice; one a line on standard output. Positions
scored beyond 5 balls at depth 8 are turned away without the deep search. The
positions are searched on --concurrency threads; the file does not depend on them.

A game is unfinished when a position comes a third time or after --max-plies; the
report shows the moves (player:cell) that went round. Unfinished counts as not won,
and as a draw in the pairs and the Elo. The exit status is 0 after a match (1 when an
engine failed), 2 after a bad command line.
)";

struct TOptions {
    std::string A, B;
    std::vector<std::string> Gauntlet;  // the opponents instead of B
    int64_t TimeMs = 1000;
    std::string OpeningsFile = TALVORO_MATCH_OPENINGS;
    bool RandomOpenings = false;
    int32_t Games = 0;  // 0: as many as the openings give
    int32_t OpeningPlies = 8;
    int32_t MaxLead = -1;  // -1: 10 for random openings, 4 when making them
    int32_t MaxPlies = 1000;
    uint32_t Seed = 1;
    int32_t First = 1;
    int32_t Concurrency = 1;
    bool Sprt = false;
    TSprt Test;
    bool Verbose = false;
    std::string PositionsFile;
    int32_t MakeOpenings = 0;
    int32_t Depth = 14;
    int32_t MaxScore = 100;
    TTimeControl Clock;  // off unless --tc
};

bool ParseNumber(const char* text, int64_t low, int64_t& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low;
}

bool ParseSprt(const std::string& text, TSprt& test) {
    double values[4] = {0, 0, 0.05, 0.05};
    int32_t count = 0;
    std::size_t at = 0;
    while (count < 4 && at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        char* end = nullptr;
        values[count++] = std::strtod(part.c_str(), &end);
        if (part.empty() || *end != '\0') {
            return false;
        }
        at = comma + 1;
    }
    if ((count != 2 && count != 4) || at <= text.size()) {
        return false;
    }
    test = {values[0], values[1], values[2], values[3]};
    return test.Elo1 > test.Elo0 && test.Alpha > 0 && test.Alpha < 0.5 && test.Beta > 0 &&
           test.Beta < 0.5;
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
        if (name == "--random-openings") {
            options.RandomOpenings = true;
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
        } else if (name == "--gauntlet") {
            std::string error;
            if (!SplitGauntlet(value, options.Gauntlet, error)) {
                std::fprintf(stderr, "talvoro-match: %s\n", error.c_str());
                return false;
            }
        } else if (name == "--engine") {
            options.B = std::string("engine:path=") + value;
        } else if (name == "--time" && ParseNumber(value, 0, number)) {
            options.TimeMs = number;
        } else if (name == "--tc" && ParseTimeControl(value)) {
            options.Clock = *ParseTimeControl(value);
        } else if (name == "--positions") {
            options.PositionsFile = value;
        } else if (name == "--openings") {
            options.OpeningsFile = value;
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
        } else if (name == "--first" && ParseNumber(value, 1, number) && number % 2 == 1) {
            options.First = static_cast<int32_t>(number);
        } else if (name == "--concurrency" && ParseNumber(value, 1, number)) {
            options.Concurrency = static_cast<int32_t>(number);
        } else if (name == "--sprt" && ParseSprt(value, options.Test)) {
            options.Sprt = true;
        } else if (name == "--make-openings" && ParseNumber(value, 1, number)) {
            options.MakeOpenings = static_cast<int32_t>(number);
        } else if (name == "--depth" && ParseNumber(value, 1, number)) {
            options.Depth = static_cast<int32_t>(number);
        } else if (name == "--max-score" && ParseNumber(value, 0, number)) {
            options.MaxScore = static_cast<int32_t>(number);
        } else {
            std::fprintf(stderr, "talvoro-match: bad option or value: %s %s\n", name.c_str(),
                         value);
            return false;
        }
    }
    if (options.MakeOpenings > 0) {
        return true;
    }
    if (options.A.empty() || options.B.empty() == options.Gauntlet.empty()) {
        std::fprintf(stderr,
                     "talvoro-match: --a and one of --b or --gauntlet are needed (see --help)\n");
        return false;
    }
    if (options.Gauntlet.empty()) {
        options.Gauntlet.push_back(options.B);
    }
    return true;
}

struct TTally {
    int32_t Won = 0, Drawn = 0, Lost = 0, Unfinished = 0;
};

// 2 for a win of A, 1 for a draw or an unfinished game, 0 for a loss.
int32_t Count(TTally& tally, int32_t result, int32_t aPlayer) {
    if (result == 0) {
        ++tally.Unfinished;
        return 1;
    }
    if (result == 3) {
        ++tally.Drawn;
        return 1;
    }
    if (result == aPlayer) {
        ++tally.Won;
        return 2;
    }
    ++tally.Lost;
    return 0;
}

void PrintTally(const char* what, const TTally& tally) {
    std::printf("%-14s won %d  drawn %d  lost %d  unfinished %d\n", what, tally.Won, tally.Drawn,
                tally.Lost, tally.Unfinished);
}

// One player's thinking times against its budget.
struct TTimes {
    std::vector<double> UsedMs;  // every timed move's
    int64_t BudgetMs = 0;
    double UsedShare = 0;  // the sum of used / budget over moves not forced
    int64_t NotForced = 0;
    int64_t DepthSum = 0;  // over moves not forced that told their depth
    int64_t DepthMoves = 0;
    int64_t Nodes = 0;   // over moves not forced that told their nodes
    double NodesMs = 0;  // and the time they took
};

void Note(TTimes& times, const TMoveTime& move) {
    times.UsedMs.push_back(move.UsedMs);
    times.BudgetMs = move.BudgetMs;
    if (!move.Forced) {
        times.UsedShare += move.UsedMs / static_cast<double>(move.BudgetMs);
        ++times.NotForced;
        if (move.Depth > 0) {
            times.DepthSum += move.Depth;
            ++times.DepthMoves;
        }
        if (move.Nodes > 0) {
            times.Nodes += move.Nodes;
            times.NodesMs += move.UsedMs;
        }
    }
}

double Percentile(std::vector<double> sorted, double share) {
    if (sorted.empty()) {
        return 0;
    }
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, at == 0 ? 0 : at - 1)];
}

void PrintTimes(const char* who, const TTimes& times) {
    if (times.UsedMs.empty()) {
        return;
    }
    const double budget = static_cast<double>(times.BudgetMs);
    const double allowed = std::max(budget * 1.1, budget + 10);
    const auto over = std::count_if(times.UsedMs.begin(), times.UsedMs.end(),
                                    [&](double used) { return used > allowed; });
    std::printf(
        "%s time: %zu moves of %lld ms; used %.0f %% on average where not forced (%lld moves); "
        "median %.1f, 99 %% %.1f, 99.9 %% %.1f, most %.1f ms; %lld beyond %.0f ms\n",
        who, times.UsedMs.size(), static_cast<long long>(times.BudgetMs),
        times.NotForced > 0 ? 100 * times.UsedShare / static_cast<double>(times.NotForced) : 0.0,
        static_cast<long long>(times.NotForced), Percentile(times.UsedMs, 0.5),
        Percentile(times.UsedMs, 0.99), Percentile(times.UsedMs, 0.999),
        *std::max_element(times.UsedMs.begin(), times.UsedMs.end()), static_cast<long long>(over),
        allowed);
    if (times.DepthMoves > 0) {
        std::printf("%s depth: %.1f on average where not forced\n", who,
                    static_cast<double>(times.DepthSum) / static_cast<double>(times.DepthMoves));
    }
    if (times.NodesMs > 0) {
        std::printf("%s speed: %.0f thousand positions a second where not forced\n", who,
                    static_cast<double>(times.Nodes) / times.NodesMs);
    }
}

void PrintEvidence(const TOptions& options, const TPairCounts& pairs) {
    const TEloEstimate elo = EstimateElo(pairs);
    const auto& n = pairs.Counts;
    std::printf(
        "pairs %lld: [0 %lld, 1/2 %lld, 1 %lld, 3/2 %lld, 2 %lld]; score %.1f %%; "
        "Elo %+.1f (95 %%: %+.1f to %+.1f)",
        static_cast<long long>(pairs.Pairs()), static_cast<long long>(n[0]),
        static_cast<long long>(n[1]), static_cast<long long>(n[2]), static_cast<long long>(n[3]),
        static_cast<long long>(n[4]), 100 * pairs.Mean(), elo.Elo, elo.Low, elo.High);
    if (options.Sprt) {
        std::printf("; LLR %.2f (%.2f, %.2f) for [%g, %g]", options.Test.LogLikelihoodRatio(pairs),
                    options.Test.LowerBound(), options.Test.UpperBound(), options.Test.Elo0,
                    options.Test.Elo1);
    }
    std::printf("\n");
}

// One player's games on a clock.
struct TClockTally {
    int32_t Games = 0;
    int32_t LostOnTime = 0;
    int32_t DrawnOnTime = 0;  // his flag fell when the opponent could no longer win
    double Share = 0;         // the sum over games of the time used over the time given
    int64_t LeastLeftMs = INT64_MAX;
};

void NoteClock(TClockTally& tally, const TGameOutcome& outcome, int32_t player) {
    ++tally.Games;
    if (outcome.FlagFell == player) {
        ++(outcome.Result == 3 ? tally.DrawnOnTime : tally.LostOnTime);
    }
    tally.Share += outcome.ClockShare[player];
    tally.LeastLeftMs = std::min(tally.LeastLeftMs, outcome.LeastLeftMs[player]);
}

void PrintClock(const char* who, const TClockTally& tally) {
    if (tally.Games == 0) {
        return;
    }
    std::printf(
        "%s on the clock: %d games, lost on time %d, drawn on time %d; used %.0f %% of its "
        "time on average; least left after a move %.1f s\n",
        who, tally.Games, tally.LostOnTime, tally.DrawnOnTime, 100 * tally.Share / tally.Games,
        static_cast<double>(tally.LeastLeftMs) / 1000);
}

// How A did against one opponent.
struct TOpponentResults {
    TTally Total, AsLower, AsUpper;
    TPairCounts Pairs;
    TTimes Times;  // the opponent's
};

// What the game threads share.
struct TMatch {
    TMatch(const TOptions& options, const std::vector<TOpening>& openings, int32_t games)
        : Options(options), Openings(openings), Games(games), ByOpponent(options.Gauntlet.size()) {}

    const TOptions& Options;
    const std::vector<TOpening>& Openings;
    int32_t Games = 0;
    std::atomic<int32_t> NextPair{0};
    std::atomic<bool> Done{false};
    std::mutex Lock;  // over everything below
    TTally Total, AsLower, AsUpper;
    TPairCounts Pairs;
    TTimes TimesA;
    std::vector<TOpponentResults> ByOpponent;
    TClockTally ClockA, ClockB;  // A's and its opponents' together
    std::FILE* Positions = nullptr;
    int64_t Plies = 0;
    int32_t Played = 0;
    ESprtVerdict Verdict = ESprtVerdict::Continue;
    std::string Failure;
};

void ReportGame(TMatch& match, std::size_t opponent, int32_t game, bool aFirst,
                const TGameOutcome& outcome) {
    const int32_t aPlayer = aFirst ? 1 : 2;
    const char* verdict = outcome.Result == 0         ? "unfinished"
                          : outcome.Result == 3       ? "draw"
                          : outcome.Result == aPlayer ? "A won"
                                                      : "B won";
    if (match.Options.Verbose || outcome.Result != aPlayer) {
        const std::string against =
            match.ByOpponent.size() > 1 ? " against " + match.Options.Gauntlet[opponent] : "";
        std::printf("game %d%s: A %s, %s after %d plies, bases %d:%d\n", game + 1, against.c_str(),
                    aFirst ? "lower" : "upper", verdict, outcome.Plies, outcome.Final.Bases[1],
                    outcome.Final.Bases[2]);
    }
    if (outcome.Result == 0) {
        std::printf("  %s; %s\n  moves: %s\n",
                    outcome.ThreeTimes ? "a position came a third time" : "still going",
                    DescribeState(outcome.Final).c_str(), outcome.Cycle.c_str());
    }
    for (const TMoveTime& move : outcome.Times) {
        Note(move.Player == aPlayer ? match.TimesA : match.ByOpponent[opponent].Times, move);
    }
    if (match.Options.Clock.On()) {
        NoteClock(match.ClockA, outcome, aPlayer);
        NoteClock(match.ClockB, outcome, 3 - aPlayer);
        if (outcome.FlagFell != 0) {
            std::printf(
                "  game %d: %s's flag fell: %s\n", game + 1,
                outcome.FlagFell == aPlayer ? "A" : "B",
                outcome.Result == 3 ? "a draw, the opponent could no longer win" : "lost on time");
        }
    }
}

// A table of A's results against each opponent, and the combined Elo.
void PrintGauntlet(const TMatch& match) {
    std::printf("%-40s %6s %6s %6s %6s %6s %7s  %s\n", "opponent", "won", "drawn", "lost", "unfin.",
                "pairs", "score", "Elo (95 %)");
    std::vector<TPairCounts> byOpponent;
    for (std::size_t i = 0; i < match.ByOpponent.size(); ++i) {
        const TOpponentResults& results = match.ByOpponent[i];
        const TEloEstimate elo = EstimateElo(results.Pairs);
        std::printf("%-40s %6d %6d %6d %6d %6lld %6.1f%%  %+.1f (%+.1f to %+.1f)\n",
                    match.Options.Gauntlet[i].c_str(), results.Total.Won, results.Total.Drawn,
                    results.Total.Lost, results.Total.Unfinished,
                    static_cast<long long>(results.Pairs.Pairs()), 100 * results.Pairs.Mean(),
                    elo.Elo, elo.Low, elo.High);
        byOpponent.push_back(results.Pairs);
    }
    const TEloEstimate combined = GauntletElo(byOpponent);
    std::printf("gauntlet: Elo %+.1f (95 %%: %+.1f to %+.1f), each opponent weighing alike\n",
                combined.Elo, combined.Low, combined.High);
    for (std::size_t i = 0; i < match.ByOpponent.size(); ++i) {
        PrintTimes(match.Options.Gauntlet[i].c_str(), match.ByOpponent[i].Times);
    }
}

// One line a position: the 18 cells, both bases, both tuz, the side to
// move, and the game's result (1 or 2 the winner, 3 a draw, 0 unfinished).
void WritePositions(std::FILE* file, const TGameOutcome& outcome) {
    for (const TGameState& state : outcome.Positions) {
        for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
            std::fprintf(file, "%d ", state.Cells[cell]);
        }
        std::fprintf(file, "%d %d %d %d %d %d\n", state.Bases[1], state.Bases[2], state.Tuz[1],
                     state.Tuz[2], state.ToMove, outcome.Result);
    }
}

// One game thread: takes the next opening pair until none is left or the
// test has decided.
void PlayPairs(TMatch& match, int32_t thread) {
    const TOptions& options = match.Options;
    std::string error;
    std::unique_ptr<TMatchPlayer> a;
    std::vector<std::unique_ptr<TMatchPlayer>> opponents;
    try {
        a = MakePlayer(options.A, options.Seed * 2 + 1 + 1000 * thread, options.TimeMs, error);
        for (std::size_t i = 0; a && i < options.Gauntlet.size(); ++i) {
            const auto seed = static_cast<uint32_t>(options.Seed * 2 + 2 + 1000 * thread + 100 * i);
            opponents.push_back(MakePlayer(options.Gauntlet[i], seed, options.TimeMs, error));
            if (!opponents.back()) {
                break;
            }
        }
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    if (!a || opponents.size() != options.Gauntlet.size() || !opponents.back()) {
        std::lock_guard<std::mutex> hold(match.Lock);
        match.Failure = error;
        match.Done = true;
        return;
    }
    while (!match.Done && gInterrupted == 0) {
        // The pairs are dealt to the opponents in turn, each playing the
        // same openings, so that the test sees all of them all along.
        const int32_t pair = match.NextPair++;
        const auto opponent = static_cast<std::size_t>(pair) % opponents.size();
        TMatchPlayer& b = *opponents[opponent];
        const int32_t game =
            (options.First - 1) + 2 * (pair / static_cast<int32_t>(opponents.size()));
        if (game >= match.Games) {
            return;
        }
        const TOpening& opening =
            match.Openings[static_cast<std::size_t>(game / 2) % match.Openings.size()];
        TGameOutcome outcomes[2];
        try {
            outcomes[0] = PlayGame(opening, *a, b, options.MaxPlies, options.Clock);
            if (game + 1 < match.Games) {
                outcomes[1] = PlayGame(opening, b, *a, options.MaxPlies, options.Clock);
            }
        } catch (const std::exception& fault) {
            std::lock_guard<std::mutex> hold(match.Lock);
            match.Failure = fault.what();
            match.Done = true;
            return;
        }
        std::lock_guard<std::mutex> hold(match.Lock);
        if (match.Verdict != ESprtVerdict::Continue) {
            return;  // decided while this pair was played
        }
        TOpponentResults& against = match.ByOpponent[opponent];
        int32_t points = 0;
        for (int32_t i = 0; i < 2 && game + i < match.Games; ++i) {
            const bool aFirst = i == 0;
            const int32_t aPlayer = aFirst ? 1 : 2;
            points += Count(match.Total, outcomes[i].Result, aPlayer);
            Count(aFirst ? match.AsLower : match.AsUpper, outcomes[i].Result, aPlayer);
            Count(against.Total, outcomes[i].Result, aPlayer);
            Count(aFirst ? against.AsLower : against.AsUpper, outcomes[i].Result, aPlayer);
            match.Plies += outcomes[i].Plies;
            ++match.Played;
            ReportGame(match, opponent, game + i, aFirst, outcomes[i]);
        }
        if (game + 1 < match.Games) {
            match.Pairs.Add(points);
            against.Pairs.Add(points);
        }
        for (int32_t i = 0; i < 2 && game + i < match.Games && match.Positions; ++i) {
            WritePositions(match.Positions, outcomes[i]);
        }
        if (options.Sprt) {
            match.Verdict = Judge(options.Test, match.Pairs);
            if (match.Verdict != ESprtVerdict::Continue) {
                match.Done = true;
            }
        }
        if (options.Verbose || match.Pairs.Pairs() % 10 == 0) {
            PrintEvidence(options, match.Pairs);
        }
        std::fflush(stdout);
    }
}

int RunMatch(const TOptions& options) {
    std::vector<TOpening> openings;
    int32_t games = options.Games;
    if (options.RandomOpenings) {
        games = games > 0 ? games : 20;
        std::mt19937 random(options.Seed);
        const int32_t maxLead = options.MaxLead >= 0 ? options.MaxLead : 10;
        for (int32_t pair = 0; pair < (games + 1) / 2; ++pair) {
            openings.push_back(DrawOpening(random, options.OpeningPlies, maxLead));
        }
    } else {
        std::string error;
        if (!ReadOpenings(options.OpeningsFile, openings, error)) {
            std::fprintf(stderr, "talvoro-match: %s\n", error.c_str());
            return 2;
        }
        games = games > 0 ? games : 2 * static_cast<int32_t>(openings.size());
    }
    if (options.First > games) {
        std::fprintf(stderr, "talvoro-match: --first is beyond --games\n");
        return 2;
    }
    std::string opponents;
    for (const std::string& opponent : options.Gauntlet) {
        opponents += (opponents.empty() ? "" : " | ") + opponent;
    }
    std::printf(
        "A = %s, %s = %s; games %d to %d from %s, %d side by side%s\n", options.A.c_str(),
        options.Gauntlet.size() > 1 ? "gauntlet" : "B", opponents.c_str(), options.First, games,
        options.RandomOpenings ? "random openings" : options.OpeningsFile.c_str(),
        options.Concurrency,
        options.Clock.On() ? ("; clocks " + DescribeTimeControl(options.Clock)).c_str() : "");
    std::fflush(stdout);
    TMatch match(options, openings, games);
    struct sigaction interrupt {};
    interrupt.sa_handler = Interrupt;
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &interrupt, nullptr);
    if (!options.PositionsFile.empty()) {
        match.Positions = std::fopen(options.PositionsFile.c_str(), "w");
        if (match.Positions == nullptr) {
            std::fprintf(stderr, "talvoro-match: cannot write %s\n", options.PositionsFile.c_str());
            return 2;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int32_t thread = 0; thread < options.Concurrency; ++thread) {
        threads.emplace_back(PlayPairs, std::ref(match), thread);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (match.Positions != nullptr) {
        std::fclose(match.Positions);
    }
    if (!match.Failure.empty()) {
        std::printf("stopped: %s\n", match.Failure.c_str());
    } else if (gInterrupted != 0) {
        std::printf("stopped by a signal\n");
    }
    PrintTally("A in all:", match.Total);
    PrintTally("A as lower:", match.AsLower);
    PrintTally("A as upper:", match.AsUpper);
    PrintEvidence(options, match.Pairs);
    if (options.Sprt) {
        std::printf("SPRT: %s\n", match.Verdict == ESprtVerdict::AcceptH1   ? "H1 accepted"
                                  : match.Verdict == ESprtVerdict::AcceptH0 ? "H0 accepted"
                                                                            : "undecided");
    }
    if (match.ByOpponent.size() > 1) {
        PrintGauntlet(match);
    }
    PrintTimes("A", match.TimesA);
    if (match.ByOpponent.size() == 1) {
        PrintTimes("B", match.ByOpponent.front().Times);
    }
    PrintClock("A", match.ClockA);
    PrintClock("B", match.ClockB);
    std::printf("%.1f plies a game, %d games, %.1f s in all\n",
                match.Played > 0 ? static_cast<double>(match.Plies) / match.Played : 0.0,
                match.Played, seconds);
    return match.Failure.empty() ? 0 : 1;
}

int MakeOpeningsFile(const TOptions& options) {
    TOpeningRules rules;
    rules.Plies = options.OpeningPlies;
    rules.MaxLead = options.MaxLead >= 0 ? options.MaxLead : 4;
    rules.MaxScore = options.MaxScore;
    rules.Depth = options.Depth;
    std::cout << "# Openings of talvoro-match: " << rules.Plies
              << " random half-moves from the start, the bases at most " << rules.MaxLead
              << " apart,\n# the master's score at depth " << rules.Depth << " within "
              << rules.MaxScore << " hundredths of a ball (positions beyond " << rules.QuickScore
              << " at depth " << rules.QuickDepth << " turned away first); seed " << options.Seed
              << ".\n"
              << "# Made by: talvoro-match --make-openings " << options.MakeOpenings
              << " --opening-plies " << rules.Plies << " --max-lead " << rules.MaxLead
              << " --max-score " << rules.MaxScore << " --depth " << rules.Depth << " --seed "
              << options.Seed << "\n";
    MakeOpenings(options.MakeOpenings, rules, options.Seed, options.Concurrency, std::cout,
                 [](int64_t tried, int32_t kept) {
                     if (tried % 100 == 0) {
                         std::fprintf(stderr, "tried %lld, kept %d\n",
                                      static_cast<long long>(tried), kept);
                     }
                 });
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
    if (options.MakeOpenings > 0) {
        return MakeOpeningsFile(options);
    }
    return RunMatch(options);
}
