#include "match_game.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unordered_map>

#include "game_state.h"
#include "master.h"
#include "zobrist.h"

namespace {

int32_t RandomCell(std::mt19937& random, const TGameState& state) {
    const std::vector<int32_t> cells = PlayableCells(state);
    return cells.empty() ? 0 : cells[random() % static_cast<uint32_t>(cells.size())];
}

std::string DescribeCycle(const std::vector<std::pair<int32_t, int32_t>>& moves, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < moves.size(); ++i) {
        text += (text.empty() ? "" : " ") + std::to_string(moves[i].first) + ":" +
                std::to_string(moves[i].second);
    }
    return text;
}

}  // namespace

TOpening DrawOpening(std::mt19937& random, int32_t plies, int32_t maxLead) {
    for (;;) {
        TOpening opening{TGameState::Start(), {}};
        for (int32_t ply = 0; ply < plies && StateGameResult(opening.State) == 0; ++ply) {
            const int32_t cell = RandomCell(random, opening.State);
            opening.Moves.push_back(cell);
            PlayStateMove(opening.State, cell);
        }
        const TGameState& state = opening.State;
        if (StateGameResult(state) == 0 && std::abs(state.Bases[1] - state.Bases[2]) <= maxLead) {
            return opening;
        }
    }
}

TGameOutcome PlayGame(const TOpening& opening, TMatchPlayer& first, TMatchPlayer& second,
                      int32_t maxPlies, const TTimeControl& control) {
    first.NewGame();
    second.NewGame();
    TGameOutcome outcome;
    TGameState state = TGameState::Start();
    std::vector<TGameState> earlier;
    std::vector<int32_t> cells;  // every cell from the start, for an engine's `position`
    for (const int32_t cell : opening.Moves) {
        earlier.push_back(state);
        cells.push_back(cell);
        PlayStateMove(state, cell);
    }
    std::vector<std::pair<int32_t, int32_t>> moves;  // (player, cell) of every half-move
    // Where each position was last seen, by index into `moves`, and how often.
    std::unordered_map<uint64_t, std::pair<std::size_t, int32_t>> seen;
    seen[ZobristKey(state)] = {0, 1};
    TGameClocks clocks(control);
    for (int32_t player = 1; player <= 2; ++player) {
        outcome.LeastLeftMs[player] = control.BaseMs;
    }
    for (int32_t ply = 0; ply < maxPlies; ++ply) {
        outcome.Result = StateGameResult(state);
        if (outcome.Result != 0) {
            break;
        }
        TMatchPlayer& mover = state.ToMove == 1 ? first : second;
        const int32_t choices = NonEmptyCells(state, state.ToMove);
        int32_t cell = 0;
        if (choices > 0) {
            outcome.Positions.push_back(state);
            const auto asked = std::chrono::steady_clock::now();
            cell = mover.Choose({state, earlier, cells, control.On() ? &clocks : nullptr});
            const std::chrono::duration<double, std::milli> used =
                std::chrono::steady_clock::now() - asked;
            if (control.On()) {
                if (!clocks.Charge(state.ToMove, used.count())) {
                    outcome.FlagFell = state.ToMove;
                    outcome.Result = ResultOnTime(state, state.ToMove);
                    break;
                }
                int64_t& least = outcome.LeastLeftMs[state.ToMove];
                least = std::min(least, clocks.RemainingMs(state.ToMove) - clocks.IncrementMs());
            } else if (mover.BudgetMs() > 0) {
                const bool decided = std::abs(mover.LastScore()) > kWinThreshold;
                outcome.Times.push_back({state.ToMove, mover.BudgetMs(), used.count(),
                                         choices == 1 || decided, mover.LastDepth(),
                                         mover.LastNodes()});
            }
        }
        moves.emplace_back(state.ToMove, cell);
        earlier.push_back(state);
        cells.push_back(cell);
        PlayStateMove(state, cell);
        ++outcome.Plies;
        auto& [at, count] = seen[ZobristKey(state)];
        if (++count == 3) {
            outcome.ThreeTimes = true;
            outcome.Cycle = DescribeCycle(moves, at);
            break;
        }
        at = moves.size();
    }
    for (int32_t player = 1; player <= 2 && control.On(); ++player) {
        outcome.ClockShare[player] =
            clocks.UsedMs(player) / static_cast<double>(clocks.GivenMs(player));
    }
    if (outcome.Result == 0 && !outcome.ThreeTimes) {
        outcome.Result = StateGameResult(state);
    }
    if (outcome.Result == 0 && outcome.Cycle.empty()) {
        // Still going: show the last stretch of play.
        outcome.Cycle = DescribeCycle(moves, moves.size() > 24 ? moves.size() - 24 : 0);
    }
    outcome.Final = state;
    return outcome;
}

std::string DescribeState(const TGameState& state) {
    std::string text = "lower";
    for (int32_t cell = 1; cell <= 9; ++cell) {
        text += " " + std::to_string(state.Cells[cell]);
    }
    text += " | upper";
    for (int32_t cell = 10; cell <= 18; ++cell) {
        text += " " + std::to_string(state.Cells[cell]);
    }
    return text + " | bases " + std::to_string(state.Bases[1]) + ":" +
           std::to_string(state.Bases[2]) + " | tuz " + std::to_string(state.Tuz[1]) + ":" +
           std::to_string(state.Tuz[2]) + " | to move " + std::to_string(state.ToMove);
}
