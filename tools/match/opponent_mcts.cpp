#include "opponent_mcts.h"

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

// A playout still going after this many half-moves is judged by the bases.
constexpr int32_t kMctsPlayoutPlies = 400;
// UCT's exploration constant for results between 0 and 1.
constexpr double kMctsExploration = 1.4;
// The tree is not grown past this many nodes; playouts go on from its leaves.
constexpr std::size_t kMctsMaxNodes = 2'000'000;

struct TMctsNode {
    int32_t Parent = -1;
    int32_t Move = 0;   // the cell that led here, 0 for a pass
    int32_t Mover = 0;  // the player who made that move
    std::vector<int32_t> Children;
    std::vector<int32_t> Untried;  // moves from here not yet in the tree
    int64_t Visits = 0;
    double Wins = 0;  // for Mover: a win 1, a draw ½
};

// The moves from `state`: the playable cells, or a lone pass.
std::vector<int32_t> MctsMoves(const TGameState& state) {
    std::vector<int32_t> cells = PlayableCells(state);
    if (cells.empty()) {
        cells.push_back(0);
    }
    return cells;
}

// 1 for a win of `player`, ½ for a draw, 0 for a loss; an unfinished game
// goes to the bigger base.
double MctsReward(const TGameState& state, int32_t player) {
    int32_t result = StateGameResult(state);
    if (result == 0) {
        result = state.Bases[1] == state.Bases[2] ? 3 : state.Bases[1] > state.Bases[2] ? 1 : 2;
    }
    return result == 3 ? 0.5 : result == player ? 1.0 : 0.0;
}

class TMcts {
public:
    explicit TMcts(uint32_t seed) : random_(seed) {}

    int32_t Choose(const TGameState& root, const TMctsLimits& limits) {
        const std::vector<int32_t> cells = PlayableCells(root);
        if (cells.size() <= 1) {
            return cells.empty() ? 0 : cells.front();
        }
        nodes_.clear();
        nodes_.push_back({});
        nodes_[0].Mover = 3 - root.ToMove;
        nodes_[0].Untried = cells;
        const auto started = std::chrono::steady_clock::now();
        const auto deadline = started + std::chrono::milliseconds(limits.TimeMs);
        for (int64_t playout = 0; limits.Playouts == 0 || playout < limits.Playouts; ++playout) {
            if (limits.TimeMs > 0 && (playout & 63) == 0 &&
                std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            Iterate(root);
        }
        const TMctsNode& top = nodes_[0];
        int32_t best = top.Children.front();
        for (const int32_t child : top.Children) {
            if (nodes_[child].Visits > nodes_[best].Visits) {
                best = child;
            }
        }
        return nodes_[best].Move;
    }

private:
    // One playout: down the tree by UCT, one node added, a random game to
    // the end, and its result carried back up.
    void Iterate(const TGameState& root) {
        TGameState state = root;
        int32_t at = 0;
        while (nodes_[at].Untried.empty() && !nodes_[at].Children.empty()) {
            at = Select(at);
            PlayStateMove(state, nodes_[at].Move);
        }
        if (!nodes_[at].Untried.empty() && StateGameResult(state) == 0 &&
            nodes_.size() < kMctsMaxNodes) {
            at = Expand(at, state);
        }
        Playout(state);
        for (int32_t node = at; node >= 0; node = nodes_[node].Parent) {
            ++nodes_[node].Visits;
            nodes_[node].Wins += MctsReward(state, nodes_[node].Mover);
        }
    }

    int32_t Select(int32_t at) const {
        const double logVisits = std::log(static_cast<double>(nodes_[at].Visits));
        int32_t best = -1;
        double bestValue = -1;
        for (const int32_t child : nodes_[at].Children) {
            const TMctsNode& node = nodes_[child];
            const double visits = static_cast<double>(node.Visits);
            const double value =
                node.Wins / visits + kMctsExploration * std::sqrt(logVisits / visits);
            if (value > bestValue) {
                bestValue = value;
                best = child;
            }
        }
        return best;
    }

    // Adds one untried move of `at`, drawn at random, and plays it on `state`.
    int32_t Expand(int32_t at, TGameState& state) {
        std::vector<int32_t>& untried = nodes_[at].Untried;
        const std::size_t pick =
            std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_);
        const int32_t move = untried[pick];
        untried[pick] = untried.back();
        untried.pop_back();
        TMctsNode child;
        child.Parent = at;
        child.Move = move;
        child.Mover = state.ToMove;
        PlayStateMove(state, move);
        if (StateGameResult(state) == 0) {
            child.Untried = MctsMoves(state);
        }
        const auto index = static_cast<int32_t>(nodes_.size());
        nodes_.push_back(std::move(child));
        nodes_[at].Children.push_back(index);
        return index;
    }

    // A random game from `state`, in which the biggest capture is taken
    // half the time there is one: wholly random play gives captures away
    // so freely that its results say little about the position.
    void Playout(TGameState& state) {
        for (int32_t ply = 0; ply < kMctsPlayoutPlies && StateGameResult(state) == 0; ++ply) {
            const std::vector<int32_t> cells = PlayableCells(state);
            int32_t move = 0;
            if (!cells.empty()) {
                move =
                    cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
                if ((random_() & 1) != 0) {
                    int32_t most = 0;
                    for (const int32_t cell : cells) {
                        const int32_t taken = CaptureOf(state, cell);
                        if (taken > most) {
                            most = taken;
                            move = cell;
                        }
                    }
                }
            }
            PlayStateMove(state, move);
        }
    }

    std::mt19937 random_;
    std::vector<TMctsNode> nodes_;
};

class TMctsPlayer final : public TMatchPlayer {
public:
    TMctsPlayer(const TMctsLimits& limits, uint32_t seed) : search_(seed), limits_(limits) {}

    int32_t Choose(const TMatchTurn& turn) override { return search_.Choose(turn.State, limits_); }
    std::string Name() const override { return "mcts"; }
    int64_t BudgetMs() const override { return limits_.TimeMs; }

private:
    TMcts search_;
    TMctsLimits limits_;
};

}  // namespace

std::unique_ptr<TMatchPlayer> MakeMctsPlayer(const TMctsLimits& limits, uint32_t seed) {
    return std::make_unique<TMctsPlayer>(limits, seed);
}
