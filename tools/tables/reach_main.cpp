// talvoro-tables-reach: how often real games come within reach of the
// endgame tables. Plays the match tool's openings with both colours
// between two players (the master at a fixed depth by default) and counts,
// for each number of balls, the positions a player moved in with at most
// that many balls on the board, and the games that had one.
//
// With --tables FOLDER it plays instead the master at a fixed depth (or
// --time MS a move) that probes the tables against the same master
// without them, and says how the games went; --skip K leaves out the
// first K openings, so that two runs share a match.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "endgame_tables.h"
#include "master.h"
#include "match_game.h"
#include "match_openings.h"
#include "match_player.h"
#include "zobrist.h"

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

// A game from `opening` by `rules` (the match tool's own games are by the
// program's rules): until it ends, a position comes a third time or
// kMaxPlies half-moves; its result, and every position a player moved in.
TGameOutcome PlayByRules(const TOpening& opening, ERules rules, TMatchPlayer& first,
                         TMatchPlayer& second) {
    if (rules == ERules::Program) {
        return PlayGame(opening, first, second, kMaxPlies);
    }
    first.NewGame();
    second.NewGame();
    TGameOutcome outcome;
    TGameState state = TGameState::Start(rules);
    std::vector<TGameState> earlier;
    std::vector<int32_t> cells = opening.Moves;
    for (const int32_t cell : opening.Moves) {
        earlier.push_back(state);
        PlayStateMove(state, cell);
    }
    std::unordered_map<uint64_t, int32_t> seen{{ZobristKey(state), 1}};
    for (int32_t ply = 0; ply < kMaxPlies && StateGameResult(state) == 0; ++ply) {
        TMatchPlayer& mover = state.ToMove == 1 ? first : second;
        outcome.Positions.push_back(state);
        const int32_t cell = mover.Choose({state, earlier, cells});
        earlier.push_back(state);
        cells.push_back(cell);
        PlayStateMove(state, cell);
        if (++seen[ZobristKey(state)] == 3) {
            outcome.ThreeTimes = true;
            break;
        }
    }
    outcome.Result = outcome.ThreeTimes ? 0 : StateGameResult(state);
    outcome.Final = state;
    return outcome;
}

// The master at a fixed depth or time, with or without tables.
class TDepthMaster : public TMatchPlayer {
public:
    TDepthMaster(int32_t depth, int64_t timeMs, const TEndgameTables* tables) : tables_(tables) {
        limits_.TimeMs = timeMs > 0 ? timeMs : TMasterLimits::kNoTimeLimit;
        limits_.MaxDepth = timeMs > 0 ? 0 : depth;
        limits_.Tables = tables;
    }
    void NewGame() override { master_.Clear(); }
    int32_t Choose(const TMatchTurn& turn) override {
        const int32_t cell = master_.ChooseMove(turn.State, turn.Earlier, limits_);
        score_ = master_.LastInfo().Score;
        return cell;
    }
    std::string Name() const override { return tables_ != nullptr ? "tables" : "plain"; }
    int32_t LastScore() const override { return score_; }

private:
    TMaster master_{16};
    TMasterLimits limits_;
    const TEndgameTables* tables_;
    int32_t score_ = 0;
};

// The master with the tables against the same master without them.
int PlayWithTables(const std::string& folder, ERules rules, int32_t depth, int64_t timeMs,
                   int32_t games, std::size_t skip, const std::vector<TOpening>& openings) {
    TEndgameTables tables;
    const TEndgameTables::TLoadReport report = tables.Load(folder);
    if (report.Error != ELayerFileError::None || tables.MaxBalls(rules) == 0) {
        std::fprintf(stderr, "talvoro-tables-reach: no tables in %s\n", folder.c_str());
        return 1;
    }
    TDepthMaster probing(depth, timeMs, &tables);
    TDepthMaster plain(depth, timeMs, nullptr);
    int32_t won = 0, drawn = 0, lost = 0, unfinished = 0, played = 0;
    for (std::size_t i = skip; played < games && i < openings.size(); ++i) {
        for (int32_t colours = 0; colours < 2 && played < games; ++colours, ++played) {
            const int32_t tablesSide = colours == 0 ? 1 : 2;
            const TGameOutcome outcome = colours == 0
                                             ? PlayByRules(openings[i], rules, probing, plain)
                                             : PlayByRules(openings[i], rules, plain, probing);
            won += outcome.Result == tablesSide ? 1 : 0;
            lost += outcome.Result == 3 - tablesSide ? 1 : 0;
            drawn += outcome.Result == 3 ? 1 : 0;
            unfinished += outcome.Result == 0 ? 1 : 0;
        }
    }
    const std::string master = timeMs > 0 ? "master:time=" + std::to_string(timeMs)
                                          : "master:depth=" + std::to_string(depth);
    std::printf(
        "%s with tables of %d balls against it without, by the %s rules: %d games, won %d drawn "
        "%d lost %d unfinished %d\n",
        master.c_str(), tables.MaxBalls(rules), RulesName(rules).data(), played, won, drawn, lost,
        unfinished);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string player = "master:depth=6";
    std::string tablesFolder;
    int32_t depth = 6;
    int64_t timeMs = 0;
    std::size_t skip = 0;
    int32_t games = 200;
    ERules rules = ERules::Program;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--player") {
            player = argv[i + 1];
        } else if (name == "--games") {
            games = std::atoi(argv[i + 1]);
        } else if (name == "--tables") {
            tablesFolder = argv[i + 1];
        } else if (name == "--depth") {
            depth = std::atoi(argv[i + 1]);
        } else if (name == "--time") {
            timeMs = std::atoll(argv[i + 1]);
        } else if (name == "--rules" && RulesNamed(argv[i + 1])) {
            rules = *RulesNamed(argv[i + 1]);
        } else if (name == "--skip") {
            skip = static_cast<std::size_t>(std::max(0, std::atoi(argv[i + 1])));
        } else {
            std::fprintf(
                stderr,
                "usage: talvoro-tables-reach [--player P] [--games N] [--rules R]\n"
                "       talvoro-tables-reach --tables FOLDER [--depth D | --time MS] [--games N]"
                " [--skip K] [--rules R]\n");
            return 2;
        }
    }
    std::vector<TOpening> openings;
    std::string error;
    if (!ReadOpenings(TALVORO_MATCH_OPENINGS, openings, error)) {
        std::fprintf(stderr, "talvoro-tables-reach: %s\n", error.c_str());
        return 1;
    }
    if (!tablesFolder.empty()) {
        return PlayWithTables(tablesFolder, rules, depth, timeMs, games, skip, openings);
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
                                             ? PlayByRules(openings[i], rules, *first, *second)
                                             : PlayByRules(openings[i], rules, *second, *first);
            positions += static_cast<int64_t>(outcome.Positions.size());
            Count(outcome, reach);
        }
    }
    std::printf("%d games of %s by the %s rules, %lld positions moved in\n", played, player.c_str(),
                RulesName(rules).data(), static_cast<long long>(positions));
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
