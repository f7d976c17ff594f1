#include "match_player.h"

#include <sstream>

#include "level_choice.h"
#include "master.h"

namespace {

class TLevelPlayer final : public TMatchPlayer {
public:
    explicit TLevelPlayer(int32_t depth) : depth_(depth) {}

    int32_t Choose(const TGameState& state, const std::vector<TGameState>&) override {
        return ChooseAtLevel(state, depth_).Cell;
    }
    std::string Name() const override { return "level " + std::to_string(depth_); }

private:
    int32_t depth_;
};

class TRandomPlayer final : public TMatchPlayer {
public:
    explicit TRandomPlayer(uint32_t seed) : random_(seed) {}

    int32_t Choose(const TGameState& state, const std::vector<TGameState>&) override {
        const std::vector<int32_t> cells = PlayableCells(state);
        if (cells.empty()) {
            return 0;
        }
        return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random_)];
    }
    std::string Name() const override { return "random"; }

private:
    std::mt19937 random_;
};

class TMasterPlayer final : public TMatchPlayer {
public:
    TMasterPlayer(const TMasterLimits& limits, const TEvalWeights& weights, std::string name)
        : limits_(limits), name_(std::move(name)) {
        master_.SetWeights(weights);
    }

    void NewGame() override { master_.Clear(); }
    int32_t Choose(const TGameState& state, const std::vector<TGameState>& earlier) override {
        return master_.ChooseMove(state, earlier, limits_);
    }
    std::string Name() const override { return name_; }

private:
    TMaster master_;
    TMasterLimits limits_;
    std::string name_;
};

// "master:time=100,tuz=50,cells=10,row=5,quiescence=2": the limits and any
// evaluation terms that differ from the master's own.
std::unique_ptr<TMatchPlayer> MakeMaster(const std::string& options, const std::string& whole,
                                         std::string& error) {
    TMasterLimits limits;
    limits.TimeMs = 1000;
    TEvalWeights weights = TMaster().Weights();
    std::istringstream list(options);
    std::string option;
    while (std::getline(list, option, ',')) {
        const auto equals = option.find('=');
        if (equals == std::string::npos) {
            error = "an option of the master needs a value: " + option;
            return nullptr;
        }
        const std::string key = option.substr(0, equals);
        int64_t value = 0;
        try {
            value = std::stoll(option.substr(equals + 1));
        } catch (...) {
            error = "not a number: " + option;
            return nullptr;
        }
        if (key == "time") {
            limits.TimeMs = value;
        } else if (key == "depth") {
            limits.MaxDepth = static_cast<int32_t>(value);
            limits.TimeMs = TMasterLimits::kNoTimeLimit;
        } else if (key == "tuz") {
            weights.HeldTuz = static_cast<int32_t>(value);
        } else if (key == "cells") {
            weights.NonEmptyCell = static_cast<int32_t>(value);
        } else if (key == "row") {
            weights.RowBall = static_cast<int32_t>(value);
        } else if (key == "traps") {
            limits.SetTraps = value != 0;
        } else if (key == "quiescence") {
            weights.QuiescencePlies = static_cast<int32_t>(value);
        } else {
            error = "unknown option of the master: " + key;
            return nullptr;
        }
    }
    return std::make_unique<TMasterPlayer>(limits, weights, whole);
}

}  // namespace

std::unique_ptr<TMatchPlayer> MakePlayer(const std::string& description, uint32_t seed,
                                         std::string& error) {
    if (description == "level1" || description == "level3" || description == "level5") {
        return std::make_unique<TLevelPlayer>(description.back() - '0');
    }
    if (description == "random") {
        return std::make_unique<TRandomPlayer>(seed);
    }
    const std::string prefix = "master";
    if (description.compare(0, prefix.size(), prefix) == 0) {
        std::string options = description.substr(prefix.size());
        if (!options.empty() && options[0] != ':') {
            error = "unknown player: " + description;
            return nullptr;
        }
        return MakeMaster(options.empty() ? "" : options.substr(1), description, error);
    }
    error = "unknown player: " + description;
    return nullptr;
}
