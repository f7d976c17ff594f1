#include "match_openings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "master.h"
#include "zobrist.h"

bool ReplayOpening(const std::vector<int32_t>& moves, TOpening& opening) {
    opening = {TGameState::Start(), {}};
    for (const int32_t cell : moves) {
        TGameState& state = opening.State;
        if (cell < 1 || cell > kRowCells || StateGameResult(state) != 0 ||
            state.Cells[PlayerPit[state.ToMove][cell]] == 0) {
            return false;
        }
        PlayStateMove(state, cell);
        opening.Moves.push_back(cell);
    }
    return StateGameResult(opening.State) == 0;
}

bool ReadOpenings(const std::string& path, std::vector<TOpening>& openings, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int32_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<int32_t> moves;
        std::string word;
        bool numbers = true;
        while (words >> word) {
            char* end = nullptr;
            const long cell = std::strtol(word.c_str(), &end, 10);
            numbers = numbers && *end == '\0';
            moves.push_back(static_cast<int32_t>(cell));
        }
        if (moves.empty() && numbers) {
            continue;
        }
        TOpening opening;
        if (!numbers || !ReplayOpening(moves, opening)) {
            error = path + ":" + std::to_string(number) + ": not an opening the rules allow";
            return false;
        }
        openings.push_back(opening);
    }
    if (openings.empty()) {
        error = path + ": no openings";
        return false;
    }
    return true;
}

namespace {

// The master's score for the side to move of `opening` at `depth`, from an
// empty table.
int32_t ScoreAt(TMaster& master, const TOpening& opening, int32_t depth) {
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = depth;
    limits.SetTraps = false;
    master.Clear();
    std::vector<TGameState> earlier;
    TGameState state = TGameState::Start();
    for (const int32_t cell : opening.Moves) {
        earlier.push_back(state);
        PlayStateMove(state, cell);
    }
    master.ChooseMove(opening.State, earlier, limits);
    return master.LastInfo().Score;
}

}  // namespace

void MakeOpenings(int32_t count, const TOpeningRules& rules, uint32_t seed, int32_t threads,
                  std::ostream& out, const std::function<void(int64_t, int32_t)>& progress) {
    std::mt19937 random(seed);
    threads = std::max(threads, 1);
    std::vector<std::unique_ptr<TMaster>> masters;
    for (int32_t thread = 0; thread < threads; ++thread) {
        masters.push_back(std::make_unique<TMaster>(16));
    }
    std::unordered_set<uint64_t> found;
    int64_t tried = 0;
    int32_t kept = 0;
    while (kept < count) {
        // A batch drawn in order, searched side by side, kept in order.
        std::vector<TOpening> batch;
        while (batch.size() < static_cast<std::size_t>(threads) * 4) {
            const TOpening opening = DrawOpening(random, rules.Plies, rules.MaxLead);
            if (found.insert(ZobristKey(opening.State)).second) {
                batch.push_back(opening);
            }
        }
        std::vector<int32_t> scores(batch.size());
        std::vector<std::thread> workers;
        for (int32_t thread = 0; thread < threads; ++thread) {
            workers.emplace_back([&, thread] {
                TMaster& master = *masters[static_cast<std::size_t>(thread)];
                for (std::size_t i = static_cast<std::size_t>(thread); i < batch.size();
                     i += static_cast<std::size_t>(threads)) {
                    const int32_t quick = ScoreAt(master, batch[i], rules.QuickDepth);
                    // kWinScore: turned away by the quick search.
                    scores[i] = std::abs(quick) > rules.QuickScore
                                    ? kWinScore
                                    : ScoreAt(master, batch[i], rules.Depth);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        for (std::size_t i = 0; i < batch.size() && kept < count; ++i) {
            ++tried;
            const TOpening& opening = batch[i];
            if (std::abs(scores[i]) <= rules.MaxScore) {
                ++kept;
                for (std::size_t m = 0; m < opening.Moves.size(); ++m) {
                    out << (m == 0 ? "" : " ") << opening.Moves[m];
                }
                out << "  # bases " << opening.State.Bases[1] << ":" << opening.State.Bases[2]
                    << ", score " << scores[i] << " at depth " << rules.Depth << "\n";
                out.flush();
            }
            if (progress) {
                progress(tried, kept);
            }
        }
    }
}
