#include "match_player.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine_process.h"
#include "level_choice.h"
#include "master.h"
#include "opponent_alphabeta.h"
#include "opponent_mcts.h"
#include "ponder.h"
#include "time_manager.h"

namespace {

class TLevelPlayer final : public TMatchPlayer {
public:
    explicit TLevelPlayer(int32_t depth) : depth_(depth) {}

    int32_t Choose(const TMatchTurn& turn) override {
        return ChooseAtLevel(turn.State, depth_).Cell;
    }
    std::string Name() const override { return "level " + std::to_string(depth_); }

private:
    int32_t depth_;
};

class TRandomPlayer final : public TMatchPlayer {
public:
    explicit TRandomPlayer(uint32_t seed) : random_(seed) {}

    int32_t Choose(const TMatchTurn& turn) override {
        const std::vector<int32_t> cells = PlayableCells(turn.State);
        if (cells.empty()) {
            return 0;
        }
        return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
    }
    std::string Name() const override { return "random"; }

private:
    std::mt19937 random_;
};

// How a master player uses its opponent's time.
enum class EPonder { None, Warm, Control };

class TMasterPlayer final : public TMatchPlayer {
public:
    TMasterPlayer(const TMasterLimits& limits, const TEvalWeights& weights, std::size_t hashMb,
                  EPonder ponder, std::string name)
        : master_(hashMb), limits_(limits), name_(std::move(name)) {
        master_.SetWeights(weights);
        if (ponder == EPonder::Warm) {
            ponder_ = std::make_unique<TPonder>(master_);
        } else if (ponder == EPonder::Control) {
            // The same work on a table of its own: it takes the opponent's
            // processor time as pondering does, and warms nothing.
            control_ = std::make_unique<TMaster>(hashMb);
            control_->SetWeights(weights);
            ponder_ = std::make_unique<TPonder>(*control_);
        }
    }

    void NewGame() override {
        if (ponder_) {
            ponder_->Stop();
        }
        master_.Clear();
        if (control_) {
            control_->Clear();
        }
    }
    int32_t Choose(const TMatchTurn& turn) override {
        if (ponder_) {
            ponder_->Stop();  // timed with the move: the window's reply waits for it too
        }
        const int32_t move = master_.ChooseMove(turn.State, turn.Earlier, Limits(turn));
        // Read now: the pondering's search writes the master's LastInfo.
        score_ = master_.LastInfo().Score;
        depth_ = master_.LastInfo().Depth;
        nodes_ = master_.LastInfo().Nodes;
        if (ponder_) {
            // On the opponent's time, as the window does on the person's.
            TGameState after = turn.State;
            PlayStateMove(after, move);
            std::vector<TGameState> earlier = turn.Earlier;
            earlier.push_back(turn.State);
            TMasterLimits pondering;
            pondering.TimeMs = kLongestPonderMs;
            pondering.Threads = limits_.Threads;
            ponder_->Start(after, earlier, pondering);
        }
        return move;
    }
    std::string Name() const override { return name_; }
    int64_t BudgetMs() const override {
        return limits_.TimeMs == TMasterLimits::kNoTimeLimit ? 0 : limits_.TimeMs;
    }
    int32_t LastScore() const override { return score_; }
    int32_t LastDepth() const override { return depth_; }
    int64_t LastNodes() const override { return nodes_; }

private:
    // On a clock, the time manager's plan for the mover's clock, as the
    // engine program makes it; otherwise the limits it was made with.
    TMasterLimits Limits(const TMatchTurn& turn) const {
        TMasterLimits limits = limits_;
        if (turn.Clocks != nullptr) {
            const TTimeBudget budget = PlanMoveTime(
                {turn.Clocks->RemainingMs(turn.State.ToMove), turn.Clocks->IncrementMs(), 0});
            limits.TimeMs = budget.HardMs;
            limits.TargetMs = budget.TargetMs;
            limits.MaxDepth = 0;
        }
        return limits;
    }

    TMaster master_;
    std::unique_ptr<TMaster> control_;
    std::unique_ptr<TPonder> ponder_;  // after the masters: stopped before they go
    TMasterLimits limits_;
    std::string name_;
    int32_t score_ = 0;
    int32_t depth_ = 0;
    int64_t nodes_ = 0;
};

// A program that speaks the engine protocol, asked `go movetime` or
// `go depth` for every move. The handshake and the new game are each
// closed by `isready`, so a program that does not know `uci` or
// `ucinewgame` answers them with an error line and is still driven. Such a
// program keeps its table from one game to the next, and the second game
// of a pair begins where the first one did: it is started afresh for each
// game instead, and made to think once (`go depth 1`) before the game, so
// that making its table is not timed as a move.
class TEnginePlayer final : public TMatchPlayer {
public:
    TEnginePlayer(const std::string& path, int64_t timeMs, int32_t depth,
                  const std::vector<std::pair<std::string, std::string>>& options,
                  std::string description)
        : path_(path),
          options_(options),
          timeMs_(timeMs),
          depth_(depth),
          name_(std::move(description)) {
        Start();
        process_->Send("ucinewgame");
        std::vector<std::string> lines;
        Sync(&lines);
        restartEachGame_ = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("error", 0) == 0;
        });
        if (restartEachGame_) {
            WarmUp();
        }
    }

    void NewGame() override {
        if (!restartEachGame_) {
            process_->Send("ucinewgame");
            Sync(nullptr);
        } else if (games_ > 0) {
            process_.reset();
            Start();
            WarmUp();
        }
        ++games_;
    }

    int32_t Choose(const TMatchTurn& turn) override {
        std::string position = "position start";
        if (!turn.Moves.empty()) {
            position += " moves";
            for (const int32_t cell : turn.Moves) {
                position += " " + std::to_string(cell);
            }
        }
        process_->Send(position);
        process_->Send(GoCommand(turn));
        std::vector<std::string> lines;
        std::string best;
        // Long enough for any answer that could still count: a clock's
        // flag is judged by the match.
        const int64_t wait = turn.Clocks != nullptr
                                 ? turn.Clocks->RemainingMs(turn.State.ToMove) + 10'000
                             : depth_ > 0 ? 600'000
                                          : timeMs_ * 10 + 5'000;
        if (!process_->ReadUntil("bestmove", best, wait, &lines)) {
            throw std::runtime_error(name_ + ": no bestmove" + Context(lines));
        }
        for (const std::string& line : lines) {
            if (line.rfind("error", 0) == 0) {
                throw std::runtime_error(name_ + ": " + line);
            }
            const std::size_t at = line.find(" score ");
            if (line.rfind("info ", 0) == 0 && at != std::string::npos) {
                score_ = std::atoi(line.c_str() + at + 7);
            }
            const std::size_t depthAt = line.find(" depth ");
            if (line.rfind("info ", 0) == 0 && depthAt != std::string::npos) {
                lastDepth_ = std::atoi(line.c_str() + depthAt + 7);
            }
        }
        std::istringstream words(best);
        std::string word;
        int32_t cell = -1;
        words >> word >> cell;
        const TGameState& state = turn.State;
        if (cell < 1 || cell > kRowCells || state.Cells[PlayerPit[state.ToMove][cell]] == 0) {
            throw std::runtime_error(name_ + ": not a move here: " + best);
        }
        return cell;
    }

    std::string Name() const override { return id_.empty() ? name_ : name_ + " (" + id_ + ")"; }
    int64_t BudgetMs() const override { return depth_ > 0 ? 0 : timeMs_; }
    int32_t LastScore() const override { return score_; }
    int32_t LastDepth() const override { return lastDepth_; }

private:
    // `go wtime ... btime ... winc ... binc ...` on a clock, else the
    // player's own depth or time.
    std::string GoCommand(const TMatchTurn& turn) const {
        if (turn.Clocks != nullptr) {
            const std::string increment = std::to_string(turn.Clocks->IncrementMs());
            return "go wtime " + std::to_string(turn.Clocks->RemainingMs(1)) + " btime " +
                   std::to_string(turn.Clocks->RemainingMs(2)) + " winc " + increment + " binc " +
                   increment;
        }
        return depth_ > 0 ? "go depth " + std::to_string(depth_)
                          : "go movetime " + std::to_string(timeMs_);
    }

    // Starts the program: the handshake, and the options.
    void Start() {
        process_ = std::make_unique<TEngineProcess>(path_);
        if (!process_->Running()) {
            throw std::runtime_error("cannot start " + path_);
        }
        process_->Send("uci");
        std::vector<std::string> lines;
        Sync(&lines);
        for (const std::string& line : lines) {
            if (line.rfind("id name ", 0) == 0) {
                id_ = line.substr(8);
            }
        }
        for (const auto& [name, value] : options_) {
            process_->Send("setoption name " + name + " value " + value);
        }
        Sync(nullptr);
    }

    void WarmUp() {
        std::string line;
        process_->Send("position start");
        process_->Send("go depth 1");
        if (!process_->ReadUntil("bestmove", line, 30'000)) {
            throw std::runtime_error(name_ + ": no bestmove to go depth 1");
        }
    }

    // Waits for `readyok` after `isready`, keeping the lines before it.
    void Sync(std::vector<std::string>* lines) {
        std::string line;
        process_->Send("isready");
        if (!process_->ReadUntil("readyok", line, 30'000, lines)) {
            throw std::runtime_error(name_ + ": no readyok");
        }
    }

    static std::string Context(const std::vector<std::string>& lines) {
        return lines.empty() ? std::string() : " after '" + lines.back() + "'";
    }

    std::string path_;
    std::vector<std::pair<std::string, std::string>> options_;
    std::unique_ptr<TEngineProcess> process_;
    bool restartEachGame_ = false;
    int32_t games_ = 0;
    int64_t timeMs_;
    int32_t depth_;
    std::string name_;
    std::string id_;
    int32_t score_ = 0;
    int32_t lastDepth_ = 0;
};

using TOptionList = std::vector<std::pair<std::string, std::string>>;

// "a=1,b=x": the pairs in order, or false with `error` set.
bool SplitOptions(const std::string& text, TOptionList& options, std::string& error) {
    std::istringstream list(text);
    std::string option;
    while (std::getline(list, option, ',')) {
        const auto equals = option.find('=');
        if (equals == std::string::npos) {
            error = "an option needs a value: " + option;
            return false;
        }
        options.emplace_back(option.substr(0, equals), option.substr(equals + 1));
    }
    return true;
}

bool ToNumber(const std::string& key, const std::string& text, int64_t& value, std::string& error) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        if (used == text.size()) {
            return true;
        }
    } catch (...) {
    }
    error = "not a number: " + key + "=" + text;
    return false;
}

// "master:time=100,tuz=50,cells=10,row=5,quiescence=2,threads=2,ponder=1":
// the limits, any evaluation terms that differ from the master's own, and
// whether it thinks on the opponent's time.
std::unique_ptr<TMatchPlayer> MakeMaster(const TOptionList& options, int64_t defaultTimeMs,
                                         const std::string& whole, std::string& error) {
    TMasterLimits limits;
    limits.TimeMs = defaultTimeMs;
    TEvalWeights weights = TMaster(1).Weights();
    int64_t hashMb = 64;
    EPonder ponder = EPonder::None;
    for (const auto& [key, text] : options) {
        int64_t value = 0;
        if (!ToNumber(key, text, value, error)) {
            return nullptr;
        }
        if (key == "time") {
            limits.TimeMs = value;
        } else if (key == "depth") {
            limits.MaxDepth = static_cast<int32_t>(value);
            limits.TimeMs = TMasterLimits::kNoTimeLimit;
        } else if (key == "hash") {
            hashMb = value;
        } else if (key == "tuz") {
            weights.HeldTuz = static_cast<int32_t>(value);
        } else if (key == "cells") {
            weights.NonEmptyCell = static_cast<int32_t>(value);
        } else if (key == "row") {
            weights.RowBall = static_cast<int32_t>(value);
        } else if (key == "tuzboard") {
            weights.TuzOnBoard = static_cast<int32_t>(value);
        } else if (key == "odd") {
            weights.OddCell = static_cast<int32_t>(value);
        } else if (key == "threads") {
            limits.Threads = static_cast<int32_t>(value);
        } else if (key == "traps") {
            limits.SetTraps = value != 0;
        } else if (key == "ponder") {
            if (value < 0 || value > 2) {
                error = "ponder is 0, 1 or 2: " + text;
                return nullptr;
            }
            ponder = static_cast<EPonder>(value);
        } else if (key == "quiescence") {
            weights.QuiescencePlies = static_cast<int32_t>(value);
        } else {
            error = "unknown option of the master: " + key;
            return nullptr;
        }
    }
    return std::make_unique<TMasterPlayer>(limits, weights, static_cast<std::size_t>(hashMb),
                                           ponder, whole);
}

// "engine:path=/usr/bin/x,time=100,threads=2,hash=64".
std::unique_ptr<TMatchPlayer> MakeEngine(const TOptionList& options, int64_t defaultTimeMs,
                                         const std::string& whole, std::string& error) {
    std::string path;
    int64_t timeMs = defaultTimeMs;
    int64_t depth = 0;
    TOptionList engineOptions;
    for (const auto& [key, text] : options) {
        int64_t value = 0;
        if (key == "path") {
            path = text;
        } else if (key == "time" || key == "depth") {
            if (!ToNumber(key, text, value, error)) {
                return nullptr;
            }
            (key == "time" ? timeMs : depth) = value;
        } else if (key == "threads" || key == "hash") {
            engineOptions.emplace_back(key == "threads" ? "Threads" : "Hash", text);
        } else {
            error = "unknown option of an engine: " + key;
            return nullptr;
        }
    }
    if (path.empty()) {
        error = "an engine needs path=PROGRAM: " + whole;
        return nullptr;
    }
    // One thread unless told otherwise, as every other player searches: an
    // engine program's own default is often every core of the machine.
    const bool threadsGiven =
        std::any_of(engineOptions.begin(), engineOptions.end(),
                    [](const auto& option) { return option.first == "Threads"; });
    if (!threadsGiven) {
        engineOptions.emplace_back("Threads", "1");
    }
    try {
        return std::make_unique<TEnginePlayer>(path, timeMs, static_cast<int32_t>(depth),
                                               engineOptions, whole);
    } catch (const std::runtime_error& fault) {
        error = fault.what();
        return nullptr;
    }
}

// The gauntlet's own searchers: "alphabeta:time=100,depth=8,hash=16" and
// "mcts:time=100,playouts=5000"; a depth or a count of playouts replaces
// the clock.
std::unique_ptr<TMatchPlayer> MakeOpponent(const std::string& kind, const TOptionList& options,
                                           int64_t defaultTimeMs, uint32_t seed,
                                           std::string& error) {
    int64_t timeMs = defaultTimeMs;
    int64_t depth = 0;
    int64_t playouts = 0;
    int64_t hashMb = 16;
    for (const auto& [key, text] : options) {
        int64_t value = 0;
        if (!ToNumber(key, text, value, error)) {
            return nullptr;
        }
        const bool known = key == "time" || (kind == "alphabeta" && key == "depth") ||
                           (kind == "alphabeta" && key == "hash") ||
                           (kind == "mcts" && key == "playouts");
        if (!known || value < (key == "time" ? 0 : 1) || value > 1'000'000'000) {
            error = "bad option of " + kind + ": " + key + "=" + text;
            return nullptr;
        }
        (key == "time"    ? timeMs
         : key == "depth" ? depth
         : key == "hash"  ? hashMb
                          : playouts) = value;
    }
    if (kind == "alphabeta") {
        const TAlphaBetaLimits limits{depth > 0 ? 0 : timeMs, static_cast<int32_t>(depth)};
        return MakeAlphaBetaPlayer(limits,
                                   static_cast<std::size_t>(std::min<int64_t>(hashMb, 4096)));
    }
    return MakeMctsPlayer({playouts > 0 ? 0 : std::max<int64_t>(timeMs, 1), playouts}, seed);
}

}  // namespace

std::unique_ptr<TMatchPlayer> MakePlayer(const std::string& description, uint32_t seed,
                                         int64_t defaultTimeMs, std::string& error) {
    if (description == "level1" || description == "level3" || description == "level5") {
        return std::make_unique<TLevelPlayer>(description.back() - '0');
    }
    if (description == "random") {
        return std::make_unique<TRandomPlayer>(seed);
    }
    const std::size_t colon = description.find(':');
    const std::string kind = description.substr(0, colon);
    TOptionList options;
    if (colon != std::string::npos &&
        !SplitOptions(description.substr(colon + 1), options, error)) {
        return nullptr;
    }
    if (kind == "master") {
        return MakeMaster(options, defaultTimeMs, description, error);
    }
    if (kind == "engine") {
        return MakeEngine(options, defaultTimeMs, description, error);
    }
    if (kind == "alphabeta" || kind == "mcts") {
        return MakeOpponent(kind, options, defaultTimeMs, seed, error);
    }
    error = "unknown player: " + description;
    return nullptr;
}
