// Plays games between the master and the other players and analyses every
// move, to show how much the moves of each kind of player lose against
// the master's best: the evidence the analysis's marks are set by. Run by
// hand; it prints one table a player.
//
//   talvoro-analysis-study [--games N] [--movetime MS] [--analyse MS] [--seed S]
//                          [--write FILE]
//
// --write keeps the games played, in the players' notation.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis.h"
#include "game_record.h"
#include "game_replay.h"
#include "level_choice.h"
#include "master.h"

namespace {

struct TOptions {
    int Games = 6;             // for each pairing, half with either colour
    int64_t MoveTimeMs = 100;  // the master's time a move in play
    int64_t AnalyseMs = 100;   // the analysis's time a position
    uint32_t Seed = 1;
    std::string Write;  // where the games played are written; "" for nowhere
};

// Who plays: "master", "level1", "level3", "level5" or "random".
class TPlayer {
public:
    TPlayer(std::string name, int64_t moveTimeMs, uint32_t seed)
        : name_(std::move(name)), moveTimeMs_(moveTimeMs), random_(seed) {
        if (name_ == "master") {
            master_ = std::make_unique<TMaster>(32);
        }
    }

    const std::string& Name() const { return name_; }

    int32_t Choose(const TGameState& state, const std::vector<TGameState>& earlier) {
        const std::vector<int32_t> cells = PlayableCells(state);
        if (cells.empty()) {
            return 0;
        }
        if (master_) {
            TMasterLimits limits;
            limits.TimeMs = moveTimeMs_;
            return master_->ChooseMove(state, earlier, limits);
        }
        if (name_ == "random") {
            return cells[random_() % cells.size()];
        }
        return ChooseAtLevel(state, name_.back() - '0').Cell;
    }

private:
    std::string name_;
    int64_t moveTimeMs_;
    std::mt19937 random_;
    std::unique_ptr<TMaster> master_;
};

// Balls lost against the master's best move, by bucket.
struct TLosses {
    int Moves = 0;        // judged moves that were not forced
    int NotBest = 0;      // of them, other than the analysis's best
    int Buckets[7] = {};  // <1, 1-2, 2-3, 3-5, 5-10, >=10 balls, decided thrown away
    int Marks[4] = {};

    void Add(const TMoveAnalysis& move, int32_t played) {
        if (played == 0 || move.Best == 0) {
            return;
        }
        ++Moves;
        ++Marks[static_cast<int>(move.Mark)];
        if (played == move.Best) {
            return;
        }
        ++NotBest;
        const bool decided = IsWonScore(move.Before) || IsLostScore(move.Before) ||
                             IsWonScore(move.After) || IsLostScore(move.After);
        if (decided) {
            if (move.Mark == EMoveMark::Blunder) {
                ++Buckets[6];
            }
            return;
        }
        const int32_t loss = move.Before - move.After;
        const int bucket = loss < 100    ? 0
                           : loss < 200  ? 1
                           : loss < 300  ? 2
                           : loss < 500  ? 3
                           : loss < 1000 ? 4
                                         : 5;
        ++Buckets[bucket];
    }
};

std::vector<TMoveRecord> PlayGame(TPlayer& white, TPlayer& black, std::mt19937& random) {
    TGameReplay replay;
    std::vector<TGameState> earlier;
    // A few random half-moves, so that no two games are the same.
    while (replay.Result() == 0 && replay.Moves() < 300) {
        const TGameState position = replay.Position();
        int32_t cell = 0;
        if (replay.Moves() < 4) {
            const std::vector<int32_t> cells = PlayableCells(position);
            cell = cells.empty() ? 0 : cells[random() % cells.size()];
        } else {
            cell = (position.ToMove == 1 ? white : black).Choose(position, earlier);
        }
        earlier.push_back(position);
        replay.Play(cell);
    }
    return replay.Records();
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0) {
            options.Games = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--movetime") == 0) {
            options.MoveTimeMs = std::atoll(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--analyse") == 0) {
            options.AnalyseMs = std::atoll(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.Seed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--write") == 0) {
            options.Write = argv[i + 1];
        }
    }
    std::mt19937 random(options.Seed);
    std::map<std::string, TLosses> losses;
    std::vector<TGameRecord> played;
    const char* opponents[] = {"master", "level5", "level3", "level1", "random"};
    TAnalysisLimits limits;
    limits.TimeMs = options.AnalyseMs;
    for (const char* opponent : opponents) {
        for (int game = 0; game < options.Games; ++game) {
            TPlayer master("master", options.MoveTimeMs, random());
            TPlayer other(opponent, options.MoveTimeMs, random());
            const bool masterWhite = game % 2 == 0;
            TPlayer& white = masterWhite ? master : other;
            TPlayer& black = masterWhite ? other : master;
            const std::vector<TMoveRecord> moves = PlayGame(white, black, random);
            TGameRecord record;
            record.SetTag("Event", "Talvoro analysis study");
            record.SetTag("White", white.Name());
            record.SetTag("Black", black.Name());
            record.SetTag("Result", "*");
            for (const TMoveRecord& move : moves) {
                record.Moves.push_back(move.Balls > 0 ? move.StartNumber : 0);
            }
            played.push_back(std::move(record));
            const std::optional<TGameAnalysis> analysis = AnalyseGame(moves, limits);
            if (!analysis) {
                continue;
            }
            for (size_t i = 4; i < analysis->Moves.size(); ++i) {
                const TPlayer& mover = moves[i].Player == 1 ? white : black;
                const std::string who =
                    mover.Name() == "master" && std::string(opponent) != "master"
                        ? std::string("master (against ") + opponent + ")"
                        : mover.Name();
                losses[who].Add(analysis->Moves[i], moves[i].Balls > 0 ? moves[i].StartNumber : 0);
            }
            std::fprintf(stderr, "%s game %d: %zu moves\n", opponent, game + 1, moves.size());
        }
    }
    if (!options.Write.empty()) {
        std::ofstream(options.Write, std::ios::binary) << WriteGameRecords(played);
    }
    std::printf("%-26s %6s %7s | %6s %6s %6s %6s %6s %6s %6s | %5s %5s %5s\n", "player", "moves",
                "notbest", "<1", "1-2", "2-3", "3-5", "5-10", ">=10", "thrown", "?!", "?", "??");
    for (const auto& [who, l] : losses) {
        std::printf("%-26s %6d %7d |", who.c_str(), l.Moves, l.NotBest);
        for (const int count : l.Buckets) {
            std::printf(" %5.1f%%", l.Moves ? 100.0 * count / l.Moves : 0.0);
        }
        std::printf(" | %4.1f%% %4.1f%% %4.1f%%\n", l.Moves ? 100.0 * l.Marks[1] / l.Moves : 0.0,
                    l.Moves ? 100.0 * l.Marks[2] / l.Moves : 0.0,
                    l.Moves ? 100.0 * l.Marks[3] / l.Moves : 0.0);
    }
    return 0;
}
