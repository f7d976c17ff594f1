// One set of rules' endgame tables: for every position of a game by those
// rules with at most MaxBalls() balls on the board, who wins with best play
// and in how many half-moves (endgame_value.h), a layer a number of balls.
// The layers come from the builder (endgame_builder.h) or from its files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "endgame_file.h"
#include "endgame_index.h"
#include "endgame_value.h"
#include "game_state.h"
#include "rules_kind.h"

class TEndgameLayers {
public:
    explicit TEndgameLayers(ERules rules = ERules::Program) : rules_(rules) {}

    ERules Rules() const { return rules_; }
    // Every position with at most this many balls on the board is in the layers.
    int32_t MaxBalls() const { return static_cast<int32_t>(layers_.size()); }
    // Adds the layer of MaxBalls() + 1 balls; its values in layer order.
    void AddLayer(std::vector<uint8_t> values);
    const std::vector<uint8_t>& Layer(int32_t balls) const { return layers_[balls - 1]; }
    const TLayerShape& Shape(int32_t balls) const { return shapes_[balls - 1]; }

    // The value of a layer's entry.
    uint8_t Value(int32_t balls, uint64_t board, int32_t baseValue) const {
        return layers_[balls - 1]
                      [board * static_cast<uint64_t>(balls + 1) + static_cast<uint64_t>(baseValue)];
    }
    // The stored value of `state`, a position of a game by these rules that
    // goes on, with at most MaxBalls() balls on the board; none for any other.
    std::optional<uint8_t> ValueOf(const TGameState& state) const;
    std::optional<TTableProbe> Probe(const TGameState& state) const;

    // Reads the layers of 1, 2, ... balls from `folder` while they read, up
    // to `maxBalls`. The first file that is there but is refused ends the
    // reading with its error and `failedLayer`; a missing one ends it
    // quietly. The layers read before stay.
    struct TLoadReport {
        ELayerFileError Error = ELayerFileError::None;
        int32_t FailedLayer = 0;
    };
    TLoadReport Load(const std::string& folder, int32_t maxBalls = kMaxTableBalls);

private:
    ERules rules_;
    std::vector<TLayerShape> shapes_;
    std::vector<std::vector<uint8_t>> layers_;  // [balls - 1]
};
