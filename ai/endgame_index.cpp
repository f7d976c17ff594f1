#include "endgame_index.h"

#include <array>

namespace {

constexpr int32_t kMaxCells = kBoardCells;

// Distributions of m balls over c cells, for every m and c a layer meets.
using TCountTable = std::array<std::array<uint64_t, kMaxCells + 1>, kMaxTableBalls + 1>;

const TCountTable& CountTable() {
    static const TCountTable table = [] {
        TCountTable counts{};
        for (int32_t m = 0; m <= kMaxTableBalls; ++m) {
            counts[m][0] = m == 0 ? 1 : 0;
            for (int32_t c = 1; c <= kMaxCells; ++c) {
                // The first cell takes 0..m; the rest share what is left.
                uint64_t sum = 0;
                for (int32_t first = 0; first <= m; ++first) {
                    sum += counts[m - first][c - 1];
                }
                counts[m][c] = sum;
            }
        }
        return counts;
    }();
    return table;
}

const std::array<TFreeCells, kTuzPairs>& FreeCellTable() {
    static const std::array<TFreeCells, kTuzPairs> table = [] {
        std::array<TFreeCells, kTuzPairs> cells{};
        for (int32_t pair = 0; pair < kTuzPairs; ++pair) {
            const TTuzPair tuz = TuzPairAt(pair);
            const int32_t tuzCell1 = TuzCell(1, tuz.Tuz1);
            const int32_t tuzCell2 = TuzCell(2, tuz.Tuz2);
            for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
                if (cell != tuzCell1 && cell != tuzCell2) {
                    cells[pair].Cells[cells[pair].Count++] = cell;
                }
            }
        }
        return cells;
    }();
    return table;
}

const std::array<TTuzPair, kTuzPairs>& PairTable() {
    static const std::array<TTuzPair, kTuzPairs> table = [] {
        std::array<TTuzPair, kTuzPairs> pairs{};
        int32_t next = 0;
        for (int32_t tuz1 = 0; tuz1 < kRowCells; ++tuz1) {
            for (int32_t tuz2 = 0; tuz2 < kRowCells; ++tuz2) {
                if (tuz1 == 0 || tuz1 != tuz2) {
                    pairs[next++] = {tuz1, tuz2};
                }
            }
        }
        return pairs;
    }();
    return table;
}

}  // namespace

TTuzPair TuzPairAt(int32_t pair) {
    return PairTable()[pair];
}

int32_t TuzPairIndex(int32_t tuz1, int32_t tuz2) {
    if (tuz1 < 0 || tuz1 >= kRowCells || tuz2 < 0 || tuz2 >= kRowCells ||
        (tuz1 != 0 && tuz1 == tuz2)) {
        return -1;
    }
    // Each value of tuz1 but none loses its facing pair.
    const int32_t before = tuz1 == 0 ? 0 : kRowCells + (tuz1 - 1) * (kRowCells - 1);
    const int32_t within = tuz1 == 0 || tuz2 < tuz1 ? tuz2 : tuz2 - 1;
    return before + within;
}

const TFreeCells& FreeCellsOf(int32_t pair) {
    return FreeCellTable()[pair];
}

uint64_t Distributions(int32_t balls, int32_t cells) {
    return CountTable()[balls][cells];
}

TLayerShape::TLayerShape(int32_t balls) : balls_(balls) {
    for (int32_t pair = 0; pair < kTuzPairs; ++pair) {
        boards_[pair] = Distributions(balls, FreeCellsOf(pair).Count);
        firstBoard_[pair + 1] = firstBoard_[pair] + boards_[pair];
    }
}

uint64_t RankDistribution(const TGameState& state, const TFreeCells& freeCells, int32_t balls) {
    const TCountTable& counts = CountTable();
    const int32_t cells = freeCells.Count;
    uint64_t rank = 0;
    int32_t left = balls;
    // Distributions go by the first cell's count, then the second's, ...
    for (int32_t i = 0; i + 1 < cells; ++i) {
        const int32_t count = state.Cells[freeCells.Cells[i]];
        for (int32_t smaller = 0; smaller < count; ++smaller) {
            rank += counts[left - smaller][cells - 1 - i];
        }
        left -= count;
    }
    return rank;
}

void UnrankDistribution(uint64_t rank, const TFreeCells& freeCells, int32_t balls,
                        TGameState& state) {
    const TCountTable& counts = CountTable();
    std::fill(state.Cells, state.Cells + kBoardCells + 1, 0);
    const int32_t cells = freeCells.Count;
    int32_t left = balls;
    for (int32_t i = 0; i + 1 < cells; ++i) {
        int32_t count = 0;
        while (rank >= counts[left - count][cells - 1 - i]) {
            rank -= counts[left - count][cells - 1 - i];
            ++count;
        }
        state.Cells[freeCells.Cells[i]] = count;
        left -= count;
    }
    state.Cells[freeCells.Cells[cells - 1]] = left;
}

TGameState FromPlayerOne(const TGameState& state) {
    if (state.ToMove == 1) {
        return state;
    }
    TGameState mirror = state;  // whatever else the position holds stays
    for (int32_t number = 1; number <= kRowCells; ++number) {
        mirror.Cells[PlayerPit[1][number]] = state.Cells[PlayerPit[2][number]];
        mirror.Cells[PlayerPit[2][number]] = state.Cells[PlayerPit[1][number]];
    }
    mirror.Bases[1] = state.Bases[2];
    mirror.Bases[2] = state.Bases[1];
    mirror.Tuz[1] = state.Tuz[2];
    mirror.Tuz[2] = state.Tuz[1];
    mirror.ToMove = 1;
    return mirror;
}

int32_t BallsOnBoard(const TGameState& state) {
    int32_t balls = 0;
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        balls += state.Cells[cell];
    }
    return balls;
}

namespace {

// The pair whose boards hold the layer's board number `board`.
int32_t PairOfBoard(const TLayerShape& shape, uint64_t board) {
    int32_t pair = 0;
    while (pair + 1 < kTuzPairs && shape.FirstBoard(pair + 1) <= board) {
        ++pair;
    }
    return pair;
}

}  // namespace

TGameState LayerState(const TLayerShape& shape, uint64_t board, int32_t baseValue) {
    const int32_t pair = PairOfBoard(shape, board);
    TGameState state;
    UnrankDistribution(board - shape.FirstBoard(pair), FreeCellsOf(pair), shape.Balls(), state);
    const TTuzPair tuz = TuzPairAt(pair);
    state.Tuz[1] = tuz.Tuz1;
    state.Tuz[2] = tuz.Tuz2;
    state.Bases[1] = kHalfOfBalls - shape.Balls() + baseValue;
    state.Bases[2] = kTotalBalls - shape.Balls() - state.Bases[1];
    state.ToMove = 1;
    return state;
}

TLayerPlace PlaceInLayer(const TLayerShape& shape, const TGameState& state) {
    const int32_t pair = TuzPairIndex(state.Tuz[1], state.Tuz[2]);
    TLayerPlace place;
    place.Board =
        shape.FirstBoard(pair) + RankDistribution(state, FreeCellsOf(pair), shape.Balls());
    place.BaseValue = state.Bases[1] - (kHalfOfBalls - shape.Balls());
    return place;
}
