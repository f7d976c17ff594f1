// talvoro-answer-times: how long an engine program takes to answer `go
// movetime MS`, as a host that plays on a clock sees it: from the line
// sent to the `bestmove` read, over many moves of games it plays against
// itself, the first move after the start and the first after each change
// of the table's size included (each after `isready` was answered, as
// hosts do).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine_process.h"
#include "match_game.h"

namespace {

const char* const kHelp =
    R"(talvoro-answer-times: the time an engine program takes to answer `go movetime MS`.

Usage: talvoro-answer-times [--engine PROGRAM] [--moves N] [--movetime MS]
                            [--hash MB,MB,...] [--threads N] [--seed S]

  --engine PROGRAM  the program (default: the talvoro-engine built beside this tool)
  --moves N         moves asked for in all (default 1000), in games the program plays
                    against itself from random openings of 8 half-moves
  --movetime MS     the time of each move (default 100)
  --hash MB,...     the table's sizes set in turn with `setoption name Hash`, evenly
                    spread over the moves, each followed by `isready` (default 512,64)
  --threads N       `setoption name Threads value N` at the start (default: the
                    program's own)
  --seed S          the openings' seed (default 1)

Every answer is timed from the `go` sent to the `bestmove` read. The report names
the first answer after the start and after each change of size, the median, the
99th and 99.9th percentiles and the worst, and counts the answers later than the
move's time and 10 ms.
)";

struct TAnswerOptions {
    std::string Engine = TALVORO_ENGINE;
    int32_t Moves = 1000;
    int64_t MoveTimeMs = 100;
    std::vector<int64_t> HashSizes{512, 64};
    int32_t Threads = 0;
    uint32_t Seed = 1;
};

bool ReadSizes(const std::string& text, std::vector<int64_t>& sizes) {
    sizes.clear();
    std::istringstream list(text);
    std::string size;
    while (std::getline(list, size, ',')) {
        char* end = nullptr;
        const long long value = std::strtoll(size.c_str(), &end, 10);
        if (size.empty() || *end != '\0' || value < 1) {
            return false;
        }
        sizes.push_back(value);
    }
    return true;
}

bool ReadArguments(int argc, char** argv, TAnswerOptions& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            help = true;
            return true;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        const bool numeric = !value.empty() && *end == '\0' && number >= 1;
        if (name == "--engine") {
            options.Engine = value;
        } else if (name == "--moves" && numeric) {
            options.Moves = static_cast<int32_t>(number);
        } else if (name == "--movetime" && numeric) {
            options.MoveTimeMs = number;
        } else if (name == "--threads" && numeric) {
            options.Threads = static_cast<int32_t>(number);
        } else if (name == "--seed" && numeric) {
            options.Seed = static_cast<uint32_t>(number);
        } else if (name != "--hash" || !ReadSizes(value, options.HashSizes)) {
            return false;
        }
    }
    return true;
}

// One timed answer and what came before it.
struct TAnswer {
    double Ms = 0;
    std::string Note;  // "first after the start", "first after Hash 512", or empty
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, at == 0 ? 0 : at - 1)];
}

class TAnswerProbe {
public:
    explicit TAnswerProbe(const TAnswerOptions& options)
        : options_(options), engine_(options.Engine), random_(options.Seed) {}

    // False, with the reason written, when the program does not answer.
    bool Run(std::vector<TAnswer>& answers) {
        if (!engine_.Running() || !Ask("uci", "uciok")) {
            return Fail("no uciok");
        }
        if (options_.Threads > 0) {
            engine_.Send("setoption name Threads value " + std::to_string(options_.Threads));
        }
        if (!Ask("isready", "readyok")) {
            return Fail("no readyok");
        }
        std::string note = "first after the start";
        std::size_t nextSize = 0;
        NewGame();
        while (static_cast<int32_t>(answers.size()) < options_.Moves) {
            const std::size_t spread = options_.HashSizes.size() + 1;
            if (nextSize < options_.HashSizes.size() &&
                answers.size() >=
                    static_cast<std::size_t>(options_.Moves) * (nextSize + 1) / spread) {
                const std::string size = std::to_string(options_.HashSizes[nextSize++]);
                engine_.Send("setoption name Hash value " + size);
                if (!Ask("isready", "readyok")) {
                    return Fail("no readyok after Hash " + size);
                }
                note = "first after Hash " + size;
            }
            int32_t cell = 0;
            double ms = 0;
            if (!Move(cell, ms)) {
                return false;
            }
            answers.push_back({ms, note});
            note.clear();
            Play(cell);
        }
        return true;
    }

private:
    bool Fail(const std::string& reason) {
        std::fprintf(stderr, "talvoro-answer-times: %s: %s\n", options_.Engine.c_str(),
                     reason.c_str());
        return false;
    }

    bool Ask(const std::string& command, const std::string& answer) {
        std::string line;
        return engine_.Send(command) && engine_.ReadUntil(answer, line, 60'000);
    }

    void NewGame() {
        const TOpening opening = DrawOpening(random_, 8, 10);
        state_ = opening.State;
        cells_ = opening.Moves;
        engine_.Send("ucinewgame");
    }

    // Plays `cell`, the passes of a side without a ball, and begins a new
    // game after the end or a long one.
    void Play(int32_t cell) {
        cells_.push_back(cell);
        PlayStateMove(state_, cell);
        while (StateGameResult(state_) == 0 && NonEmptyCells(state_, state_.ToMove) == 0) {
            cells_.push_back(0);
            PlayStateMove(state_, 0);
        }
        if (StateGameResult(state_) != 0 || cells_.size() > 400) {
            NewGame();
        }
    }

    bool Move(int32_t& cell, double& ms) {
        std::string position = "position start moves";
        for (const int32_t played : cells_) {
            position += " " + std::to_string(played);
        }
        engine_.Send(position);
        const auto asked = std::chrono::steady_clock::now();
        engine_.Send("go movetime " + std::to_string(options_.MoveTimeMs));
        std::string best;
        if (!engine_.ReadUntil("bestmove", best, options_.MoveTimeMs * 100 + 60'000)) {
            return Fail("no bestmove");
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked)
                 .count();
        cell = std::atoi(best.c_str() + 9);
        if (cell < 1 || cell > kRowCells || state_.Cells[PlayerPit[state_.ToMove][cell]] == 0) {
            return Fail("not a move here: " + best);
        }
        return true;
    }

    const TAnswerOptions& options_;
    TEngineProcess engine_;
    std::mt19937 random_;
    TGameState state_;
    std::vector<int32_t> cells_;
};

void Report(const TAnswerOptions& options, const std::vector<TAnswer>& answers) {
    std::vector<double> times;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        times.push_back(answers[i].Ms);
        if (!answers[i].Note.empty()) {
            std::printf("%s (move %zu): %.1f ms\n", answers[i].Note.c_str(), i + 1, answers[i].Ms);
        }
        worst = answers[i].Ms > answers[worst].Ms ? i : worst;
    }
    const double late = static_cast<double>(options.MoveTimeMs + 10);
    const auto beyond =
        std::count_if(times.begin(), times.end(), [&](double t) { return t > late; });
    std::printf(
        "%zu answers to go movetime %lld: median %.1f, 99 %% %.1f, 99.9 %% %.1f, worst %.1f ms "
        "(move %zu%s%s); %lld later than %.0f ms\n",
        times.size(), static_cast<long long>(options.MoveTimeMs), Percentile(times, 0.5),
        Percentile(times, 0.99), Percentile(times, 0.999), answers[worst].Ms, worst + 1,
        answers[worst].Note.empty() ? "" : ", ", answers[worst].Note.c_str(),
        static_cast<long long>(beyond), late);
}

}  // namespace

int main(int argc, char** argv) {
    TAnswerOptions options;
    bool help = false;
    if (!ReadArguments(argc, argv, options, help)) {
        std::fprintf(stderr, "talvoro-answer-times: bad arguments (see --help)\n");
        return 2;
    }
    if (help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    std::vector<TAnswer> answers;
    TAnswerProbe probe(options);
    if (!probe.Run(answers)) {
        return 1;
    }
    Report(options, answers);
    return 0;
}
