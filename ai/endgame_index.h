// Where a position of few balls sits in the endgame tables.
//
// A table layer holds every position with exactly `balls` balls on the
// board, player 1 to move (a position with player 2 to move is looked up
// as its mirror image: the rows, bases and tuz entries swapped, which the
// sowing order maps onto itself). Within a layer the positions go by the
// tuz entries (each player's none or a number 1..8, never facing each
// other), then by the distribution of the balls over the cells that are
// not a tuz (a tuz cell is always empty), ranked in the combinatorial
// number system, then by the mover's base.
//
// Why the mover's base is part of the index. Most of what decides the
// game does not depend on the bases: with all 162 balls in play a player
// wins once he has taken more than 81 - base of the balls on the board,
// and as bases never shrink and the two needs add up to more than the
// balls there, at most one player can ever get there, so "the balls the
// mover can force of those on the board" would decide it. The one rule
// that breaks this is the draw at exactly half: a base of 81 with the
// other row empty ends the game at once. A capture that brings a player to
// exactly 81 and empties the other row draws where the same capture from
// one ball fewer would go on (and perhaps win), so the outcome is not
// monotone in the base and no single count per board can give it. With
// both bases at most 81 (else the game is over) the mover's base lies
// between 81 - balls and 81: balls + 1 values, the opponent's following
// from it; the layer keeps a value for each. Within a layer no move
// changes a base, and a move that takes balls lands in a smaller layer
// with bases it knows exactly, where the rules' own end test (game_result.h)
// is asked with the true bases: nothing is assumed about the threshold.
#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"

constexpr int32_t kMaxTableBalls = 16;  // the most balls any layer may hold
constexpr int32_t kTuzPairs = 73;       // 9 * 9 pairs of entries, less the 8 facing ones

// The tuz entries of the pair `pair` (0..72), by player.
struct TTuzPair {
    int32_t Tuz1 = 0;
    int32_t Tuz2 = 0;
};
TTuzPair TuzPairAt(int32_t pair);
// The pair's number of entries (tuz1, tuz2); -1 for facing or numbers out of range.
int32_t TuzPairIndex(int32_t tuz1, int32_t tuz2);

// The cells that may hold balls under a pair of entries, by rising index.
struct TFreeCells {
    std::array<int32_t, kBoardCells> Cells{};
    int32_t Count = 0;
};
const TFreeCells& FreeCellsOf(int32_t pair);

// The distributions of `balls` balls over `cells` cells.
uint64_t Distributions(int32_t balls, int32_t cells);

// One layer's shape: where each tuz pair's positions begin.
class TLayerShape {
public:
    explicit TLayerShape(int32_t balls);

    int32_t Balls() const { return balls_; }
    // Mover's base values a distribution is stored for.
    int32_t BaseValues() const { return balls_ + 1; }
    // Distributions under `pair`.
    uint64_t Boards(int32_t pair) const { return boards_[pair]; }
    // Distributions before `pair`'s first one, over the layer.
    uint64_t FirstBoard(int32_t pair) const { return firstBoard_[pair]; }
    uint64_t TotalBoards() const { return firstBoard_[kTuzPairs]; }
    uint64_t Entries() const { return TotalBoards() * static_cast<uint64_t>(BaseValues()); }

private:
    int32_t balls_;
    uint64_t boards_[kTuzPairs] = {};
    uint64_t firstBoard_[kTuzPairs + 1] = {};
};

// A board of a layer: its tuz pair and the rank of its distribution.
struct TBoardKey {
    int32_t Pair = 0;
    uint64_t Rank = 0;
};

// The rank of the distribution of `state`'s cells over the free cells of
// its tuz pair; the state's balls on the board must number `balls`.
uint64_t RankDistribution(const TGameState& state, const TFreeCells& freeCells, int32_t balls);
// Puts the distribution of rank `rank` into `state`'s cells (the others empty).
void UnrankDistribution(uint64_t rank, const TFreeCells& freeCells, int32_t balls,
                        TGameState& state);

// `state` seen from player 1: itself when he is to move, else its mirror.
TGameState FromPlayerOne(const TGameState& state);

// The balls on the board of `state`.
int32_t BallsOnBoard(const TGameState& state);

// The board of the layer's board number `board`, player 1 to move, bases
// for the mover's base value `baseValue`.
TGameState LayerState(const TLayerShape& shape, uint64_t board, int32_t baseValue);
// The layer's board number and base value of `state`, which has player 1
// to move, the layer's balls on the board and both bases at most 81.
struct TLayerPlace {
    uint64_t Board = 0;
    int32_t BaseValue = 0;
};
TLayerPlace PlaceInLayer(const TLayerShape& shape, const TGameState& state);
