#include "endgame_layers.h"

#include <algorithm>

void TEndgameLayers::AddLayer(std::vector<uint8_t> values) {
    shapes_.emplace_back(MaxBalls() + 1);
    layers_.push_back(std::move(values));
}

namespace {

// The layers index the board, the bases, the tuz entries and the side to
// move of a game by their rules. A position that holds anything more at
// other than its default, or is played by other rules, is no position of
// theirs.
bool HoldsOnlyWhatLayersIndex(const TGameState& state, ERules rules) {
    TGameState indexed;
    indexed.Rules = rules;
    std::copy(state.Cells, state.Cells + kBoardCells + 1, indexed.Cells);
    std::copy(state.Bases, state.Bases + 3, indexed.Bases);
    std::copy(state.Tuz, state.Tuz + 3, indexed.Tuz);
    indexed.ToMove = state.ToMove;
    return indexed == state;
}

}  // namespace

std::optional<uint8_t> TEndgameLayers::ValueOf(const TGameState& state) const {
    if (!HoldsOnlyWhatLayersIndex(state, rules_)) {
        return std::nullopt;
    }
    const int32_t balls = BallsOnBoard(state);
    if (balls < 1 || balls > MaxBalls() || StateGameResult(state) != 0 ||
        state.Bases[1] + state.Bases[2] + balls != kTotalBalls) {
        return std::nullopt;
    }
    const TGameState mover = FromPlayerOne(state);
    if (TuzPairIndex(mover.Tuz[1], mover.Tuz[2]) < 0 || !IsPlayer(state.ToMove) ||
        mover.Cells[TuzCell(1, mover.Tuz[1])] != 0 || mover.Cells[TuzCell(2, mover.Tuz[2])] != 0) {
        return std::nullopt;
    }
    const TLayerPlace place = PlaceInLayer(Shape(balls), mover);
    if (place.BaseValue < 0 || place.BaseValue > balls) {
        return std::nullopt;
    }
    return Value(balls, place.Board, place.BaseValue);
}

std::optional<TTableProbe> TEndgameLayers::Probe(const TGameState& state) const {
    const std::optional<uint8_t> value = ValueOf(state);
    if (!value) {
        return std::nullopt;
    }
    return TTableProbe{TableOutcome(*value), TablePlies(*value)};
}

TEndgameLayers::TLoadReport TEndgameLayers::Load(const std::string& folder, int32_t maxBalls) {
    TLoadReport report;
    for (int32_t balls = MaxBalls() + 1; balls <= std::min(maxBalls, kMaxTableBalls); ++balls) {
        std::vector<uint8_t> values;
        const ELayerFileError error =
            ReadLayerFile(folder, rules_, balls, TLayerShape(balls).Entries(), values);
        if (error == ELayerFileError::Missing) {
            break;
        }
        if (error != ELayerFileError::None) {
            report = {error, balls};
            break;
        }
        AddLayer(std::move(values));
    }
    return report;
}
