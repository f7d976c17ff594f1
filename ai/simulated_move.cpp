#include "simulated_move.h"

#include <array>

#include "sowing.h"
#include "tables.h"

namespace {

// Bonus of a tuz claim by the number of the claimed cell within its row.
// Number 9 can never be claimed.
constexpr int32_t kClaimBonus[10] = {0, 3, 3, -1, -1, -1, 0, 0, 3, 0};

// Set bits of every 9-bit row mask: a lookup is cheaper than counting,
// and needs no processor extension.
constexpr std::array<uint8_t, 512> RowBitCounts() {
    std::array<uint8_t, 512> counts{};
    for (uint32_t mask = 1; mask < 512; ++mask) {
        counts[mask] = static_cast<uint8_t>(counts[mask >> 1] + (mask & 1));
    }
    return counts;
}
constexpr std::array<uint8_t, 512> kBitCount = RowBitCounts();

// What a move's outcome depends on besides the counts it meets, by its
// start cell and its balls, packed into one word so that a look-up costs a
// single load (see kMoveShapes). Made from the rules of sowing.h, as TSowing.
class TMoveShape {
public:
    explicit constexpr TMoveShape(uint32_t bits) : bits_(bits) {}

    static constexpr uint32_t Make(int32_t start, int32_t balls) {
        const int32_t single = 1 - BallsKeptInStart(balls);
        const int32_t travelling = TravellingBalls(balls);
        const int32_t laps = travelling / kBoardCells;
        const int32_t rest = travelling % kBoardCells;
        const int32_t last = LandingCell(start, balls);
        const int32_t owner = PitOwner[start];
        const int32_t first = PlayerPit[owner][1];
        uint32_t reached = 0x1FF;
        if (laps == 0) {
            reached = 0;
            for (int32_t step = 1; step <= rest; ++step) {
                const int32_t cell = CellAfter(start, step);
                if (PitOwner[cell] == owner) {
                    reached |= 1u << (cell - first);
                }
            }
        }
        const uint32_t ownRow = PitOwner[last] == owner ? 1 : 0;
        return static_cast<uint32_t>(last) | static_cast<uint32_t>(laps + (rest > 0 ? 1 : 0)) << 5 |
               (rest == 0 ? 1u : 0u) << 9 | static_cast<uint32_t>(single) << 10 | ownRow << 11 |
               reached << 12;
    }

    int32_t Last() const { return static_cast<int32_t>(bits_ & 31); }
    // The balls that fall into the last cell or go on through it.
    int32_t SownIntoLast() const { return static_cast<int32_t>((bits_ >> 5) & 15); }
    // Whole laps only: the last ball falls into the start cell, which had
    // kept one.
    bool BackAtStart() const { return (bits_ >> 9) & 1; }
    int32_t Single() const { return static_cast<int32_t>((bits_ >> 10) & 1); }
    bool OwnRow() const { return (bits_ >> 11) & 1; }
    // The mover's cells that get at least one ball, as a row mask.
    uint32_t Reached() const { return bits_ >> 12; }

private:
    uint32_t bits_;
};

// No cell holds more than all the balls of the game.
using TMoveShapeTable = std::array<std::array<uint32_t, kTotalBalls + 1>, kBoardCells + 1>;

constexpr TMoveShapeTable MakeMoveShapes() {
    TMoveShapeTable table{};
    for (int32_t start = 1; start <= kBoardCells; ++start) {
        for (int32_t balls = 1; balls <= kTotalBalls; ++balls) {
            table[start][balls] = TMoveShape::Make(start, balls);
        }
    }
    return table;
}
// By start slot 1..18 and balls 1..162.
constexpr TMoveShapeTable kMoveShapes = MakeMoveShapes();

// Tuz entries are cell numbers within the opponent's row; the sowing
// compares slots, so turn an entry into the slot it names (0 for none).
int32_t TuzCellOf(const TAiPosition& pos, int32_t player) {
    return TuzCell(player, pos[AiTuzSlot(player)]);
}

// The mover's cells that hold no ball and are no tuz, as a row mask (bit
// n-1 for cell number n): the only cells whose emptiness a move can end.
uint32_t EmptyRow(const TAiPosition& pos, int32_t first, int32_t tuz1, int32_t tuz2) {
    uint32_t mask = 0;
    for (int32_t n = 0; n < 9; ++n) {
        mask |= (pos[first + n] == 0 ? 1u : 0u) << n;
    }
    // A tuz slot is 0 for none, or a slot of either row; only one in this
    // row names a bit of the mask.
    for (const int32_t tuz : {tuz1, tuz2}) {
        const uint32_t bit = static_cast<uint32_t>(tuz - first);
        mask &= bit < 9 ? ~(1u << bit) : ~0u;
    }
    return mask;
}

// Where the balls of one move go, worked out from the position before it.
//
// Dropping the balls one by one would walk a chain of dependent steps, one
// per ball, and that walk would be most of the cost of the look-ahead.
// Instead each cell's share is computed directly: a single ball leaves the
// start cell for the next one; with more, the first ball stays in the
// start cell and the others go round the board in sowing order (the order
// of NextPit: rising slots, 18 wrapping to 1), one per cell per whole lap
// plus one each for the cells of the last partial run. This is the very
// same outcome as ball by ball, for any number of balls. A ball that falls
// into a player's tuz goes to his base, whoever sows it, so a tuz cell
// keeps its count.
class TSowing {
public:
    // `tuz1` and `tuz2` are the slots of the players' tuz cells, 0 for none.
    // The start cell must hold a ball.
    TSowing(const TAiPosition& pos, int32_t start, int32_t tuz1, int32_t tuz2)
        : start_(start), tuz_{0, tuz1, tuz2} {
        const int32_t balls = pos[start];
        single_ = 1 - BallsKeptInStart(balls);
        // Unsigned, so that the division by 18 is a multiplication.
        const auto travelling = static_cast<uint32_t>(TravellingBalls(balls));
        laps_ = static_cast<int32_t>(travelling / kBoardCells);
        rest_ = static_cast<int32_t>(travelling % kBoardCells);
    }

    // The slot of `holder`'s tuz, 0 for none.
    int32_t TuzCell(int32_t holder) const { return tuz_[holder]; }

    // The slot where the last ball falls: LandingCell, from the laps
    // already worked out (rest_ 0 comes back to the start).
    int32_t Last() const {
        const int32_t ahead = start_ + rest_;
        return ahead > kBoardCells ? ahead - kBoardCells : ahead;
    }

    // The balls sown into `cell`, whether they stay or go on through a
    // tuz. The start cell is 18 steps from itself, so only whole laps come
    // back to it. No branches: a loop over the board becomes vector code.
    int32_t SownInto(int32_t cell) const {
        int32_t steps = cell - start_;
        steps += steps <= 0 ? 18 : 0;
        return laps_ + (steps <= rest_ ? 1 : 0);
    }

    // The count of `cell` after the sowing.
    int32_t CountAfter(const TAiPosition& pos, int32_t cell) const {
        const int32_t before = cell == start_ ? 1 - single_ : pos[cell];
        return IsTuz(cell) ? before : before + SownInto(cell);
    }

    // The count of the last cell after the sowing: CountAfter(Last()).
    // The last ball never falls back into the start cell after a partial
    // run, and is the one ball of the run into any other cell.
    int32_t LastCount(const TAiPosition& pos, int32_t last) const {
        const int32_t before = rest_ == 0 ? 1 - single_ : pos[last];
        return IsTuz(last) ? before : before + laps_ + (rest_ > 0 ? 1 : 0);
    }

    // The balls that go on through `holder`'s tuz into his base.
    int32_t IntoBase(int32_t holder) const {
        return tuz_[holder] != 0 ? SownInto(tuz_[holder]) : 0;
    }

    // The change in the number of the mover's cells that hold balls, for
    // the mover's row starting at slot `first` with the empty cells
    // `emptyRow` (see EmptyRow). Every cell keeps or gains balls but the
    // start cell of a one-ball move, which empties, and a tuz keeps its
    // count; so only the empty cells that a ball reaches change.
    int32_t RowGain(int32_t first, uint32_t emptyRow) const {
        return kBitCount[Reached(first) & emptyRow] - single_;
    }

private:
    bool IsTuz(int32_t cell) const { return cell == tuz_[1] || cell == tuz_[2]; }

    // The cells of the row starting at slot `first` that get at least one
    // ball, as a row mask. Without a whole lap these are the `rest_` slots
    // after the start, a run that may wrap from 18 to 1: as bits slot-1 of
    // a wide word, folded back by 18.
    uint32_t Reached(int32_t first) const {
        if (laps_ > 0) {
            return 0x1FF;
        }
        const uint64_t run = ((uint64_t{1} << rest_) - 1) << start_;
        const uint64_t folded = run | (run >> 18);
        return static_cast<uint32_t>(folded >> (first - 1)) & 0x1FF;
    }

    int32_t start_;
    int32_t tuz_[3];      // by holder; 0 for none
    int32_t single_ = 0;  // 1 for a one-ball move, which leaves its start cell empty
    int32_t laps_ = 0;
    int32_t rest_ = 0;
};

// The ending of the move, by the tuz entries of `pos`: those from before
// the move, which sowing never changes.
EEnding EndingIn(const TAiPosition& pos, int32_t player, int32_t last, int32_t count) {
    return EndingOf(player, last, count, AiTuzEntries(pos));
}

// The score for each ending; `gain` is the change in the number of the
// mover's cells holding balls.
int32_t OwnRowScore(int32_t gain) {
    return gain + 1;
}
int32_t CaptureScore(int32_t gain, int32_t count) {
    return gain + (3 * count) / 2 + 1;
}
int32_t ClaimScore(int32_t gain, int32_t last) {
    return gain + 28 + kClaimBonus[CellNumber(last)];
}

int32_t ScoreOf(EEnding ending, int32_t gain, int32_t count, int32_t last) {
    switch (ending) {
        case EEnding::OwnRow:
            return OwnRowScore(gain);
        case EEnding::Capture:
            return CaptureScore(gain, count);
        case EEnding::Claim:
            return ClaimScore(gain, last);
        case EEnding::Nothing:
            break;
    }
    return 0;
}

}  // namespace

namespace {

// PlayAiMove's body, inlined into ValueAboveLastLevel too.
inline __attribute__((always_inline)) int32_t Play(const TAiPosition& pos, int32_t player,
                                                   int32_t cell, TAiPosition& next) {
    const int32_t start = PlayerPit[player][cell];
    if (pos[start] <= 0) {
        next = pos;
        return 0;
    }
    const int32_t tuz1 = TuzCellOf(pos, 1);
    const int32_t tuz2 = TuzCellOf(pos, 2);
    const TSowing sowing(pos, start, tuz1, tuz2);
    // Every cell as if it were plain, in one vector pass; then the start
    // cell and the tuz cells, which are not.
    next.Slot[0] = 0;
    for (int32_t slot = 1; slot <= 18; ++slot) {
        next[slot] = pos[slot] + sowing.SownInto(slot);
    }
    next[start] = sowing.CountAfter(pos, start);
    for (int32_t holder = 1; holder <= 2; ++holder) {
        const int32_t tuz = sowing.TuzCell(holder);
        if (tuz != 0) {
            next[tuz] = sowing.CountAfter(pos, tuz);
        }
        next[AiBaseSlot(holder)] = pos[AiBaseSlot(holder)] + sowing.IntoBase(holder);
        next[AiTuzSlot(holder)] = pos[AiTuzSlot(holder)];
    }

    const int32_t last = sowing.Last();
    const int32_t count = next[last];
    const EEnding ending = EndingIn(pos, player, last, count);
    if (ending == EEnding::Nothing) {
        return 0;
    }
    if (ending == EEnding::Capture || ending == EEnding::Claim) {
        next[AiBaseSlot(player)] += count;
        next[last] = 0;
    }
    if (ending == EEnding::Claim) {
        next[AiTuzSlot(player)] = CellNumber(last);
    }
    const int32_t first = PlayerPit[player][1];
    const int32_t gain = sowing.RowGain(first, EmptyRow(pos, first, tuz1, tuz2));
    return ScoreOf(ending, gain, count, last);
}

}  // namespace

int32_t PlayAiMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next) {
    return Play(pos, player, cell, next);
}

namespace {

// What the scores of one player's moves from one position have in common,
// worked out once for all nine.
struct TScoring {
    const TAiPosition& Pos;
    int32_t Player;
    int32_t First;  // slot of the player's cell number 1; the row follows it
    int32_t Tuz1;   // slot of player 1's tuz, 0 for none
    int32_t Tuz2;
    uint32_t EmptyRow;  // bit n-1 for the player's empty cell number n that is no tuz
    int32_t OwnTuz;     // the player's tuz entry, 0 while he holds none
    int32_t OtherTuz;   // the opponent's tuz entry, a number he holds in the player's row
};

inline __attribute__((always_inline)) TScoring ScoringOf(const TAiPosition& pos, int32_t player) {
    const int32_t first = PlayerPit[player][1];
    const int32_t tuz1 = TuzCellOf(pos, 1);
    const int32_t tuz2 = TuzCellOf(pos, 2);
    return {pos,
            player,
            first,
            tuz1,
            tuz2,
            EmptyRow(pos, first, tuz1, tuz2),
            pos[AiTuzSlot(player)],
            pos[AiTuzSlot(OtherPlayer[player])]};
}

// For counts beyond the table, which no game reaches.
int32_t SowingScore(const TScoring& scoring, int32_t start) {
    const TAiPosition& pos = scoring.Pos;
    const TSowing sowing(pos, start, scoring.Tuz1, scoring.Tuz2);
    const int32_t last = sowing.Last();
    const int32_t count = sowing.LastCount(pos, last);
    const EEnding ending = EndingIn(pos, scoring.Player, last, count);
    if (ending == EEnding::Nothing) {
        return 0;
    }
    return ScoreOf(ending, sowing.RowGain(scoring.First, scoring.EmptyRow), count, last);
}

// The same score as PlayAiMove's. Everything that depends only on the
// start cell and its balls comes from one table entry (see TMoveShape).
inline __attribute__((always_inline)) int32_t ScoreAt(const TScoring& scoring, int32_t start) {
    const TAiPosition& pos = scoring.Pos;
    const int32_t balls = pos[start];
    // One test for both ends: no ball, or more than the table holds.
    if (static_cast<uint32_t>(balls - 1) >= static_cast<uint32_t>(kTotalBalls)) {
        return balls <= 0 ? 0 : SowingScore(scoring, start);
    }
    const TMoveShape shape(kMoveShapes[start][balls]);
    const int32_t gain = kBitCount[shape.Reached() & scoring.EmptyRow] - shape.Single();
    if (shape.OwnRow()) {
        return OwnRowScore(gain);
    }
    const int32_t last = shape.Last();
    const bool tuz = last == scoring.Tuz1 || last == scoring.Tuz2;
    const int32_t before = shape.BackAtStart() ? 1 : pos[last];
    const int32_t count = tuz ? before : before + shape.SownIntoLast();
    if (IsCapture(count)) {
        return CaptureScore(gain, count);
    }
    if (MayClaimTuz(count, CellNumber(last), scoring.OwnTuz, scoring.OtherTuz)) {
        return ClaimScore(gain, last);
    }
    return 0;
}

// The running average of the nine scores, in cell order.
inline __attribute__((always_inline)) int32_t PenaltyOf(const TScoring& scoring) {
    // Nine scores side by side first: they do not depend on each other,
    // so the processor overlaps them.
    int32_t scores[9];
#pragma GCC unroll 9
    for (int32_t n = 0; n < 9; ++n) {
        scores[n] = ScoreAt(scoring, scoring.First + n);
    }
    int32_t penalty = 0;
    for (const int32_t score : scores) {
        penalty = PenaltyStep(penalty, score);
    }
    return penalty;
}

}  // namespace

int32_t ScoreOnly(const TAiPosition& pos, int32_t player, int32_t cell) {
    const TScoring scoring = ScoringOf(pos, player);
    return ScoreAt(scoring, scoring.First + cell - 1);
}

int32_t ValueAboveLastLevel(const TAiPosition& pos, int32_t player, int32_t cell) {
    TAiPosition next;
    const int32_t score = Play(pos, player, cell, next);
    if (score < 0) {
        return -1;
    }
    return score - PenaltyOf(ScoringOf(next, OtherPlayer[player]));
}
