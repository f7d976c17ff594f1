// The endgame tables as the search, the analysis and the engine probe
// them: the layers of each set of rules (endgame_layers.h), a position
// looked up in those of the rules it is played by. A position whose rules'
// layers are not there is no table position, and is searched as without
// tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "endgame_layers.h"
#include "game_state.h"
#include "rules_kind.h"

// Both sets of rules, in the order they are built and read.
constexpr std::array<ERules, 2> kTableRules{ERules::Program, ERules::Tournament};

class TEndgameTables {
public:
    TEndgameTables() : sets_{TEndgameLayers(ERules::Program), TEndgameLayers(ERules::Tournament)} {}

    const TEndgameLayers& Of(ERules rules) const { return sets_[Slot(rules)]; }
    TEndgameLayers& Of(ERules rules) { return sets_[Slot(rules)]; }

    // No position with more balls on the board is in the tables, by either
    // rules: the search's quick test before it counts a cell.
    int32_t MaxBalls() const { return std::max(sets_[0].MaxBalls(), sets_[1].MaxBalls()); }
    int32_t MaxBalls(ERules rules) const { return Of(rules).MaxBalls(); }

    std::optional<uint8_t> ValueOf(const TGameState& state) const {
        return Of(state.Rules).ValueOf(state);
    }
    std::optional<TTableProbe> Probe(const TGameState& state) const {
        return Of(state.Rules).Probe(state);
    }

    // Reads each rules' layers from `folder` (TEndgameLayers::Load). The
    // report is of the first rules whose reading was refused; the layers
    // read stay, those of the other rules too.
    struct TLoadReport {
        ELayerFileError Error = ELayerFileError::None;
        ERules Rules = ERules::Program;
        int32_t FailedLayer = 0;
    };
    TLoadReport Load(const std::string& folder, int32_t maxBalls = kMaxTableBalls);

private:
    static std::size_t Slot(ERules rules) { return rules == ERules::Program ? 0 : 1; }

    std::array<TEndgameLayers, 2> sets_;
};
