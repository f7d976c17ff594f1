#include "simulated_move.h"

#include "tables.h"

namespace {

// Bonus of a tuz claim by the number of the claimed cell within its row.
// Number 9 can never be claimed.
constexpr int32_t ClaimBonus[10] = {0, 3, 3, -1, -1, -1, 0, 0, 3, 0};

// Tuz entries are cell numbers within the opponent's row; the sowing
// compares slots, so turn an entry into the slot it names. An entry
// outside 1..9 names no cell, and 0 is no slot.
int32_t TuzCellOf(const TAiPosition& pos, int32_t player) {
    const int32_t number = pos[AiTuzSlot(player)];
    return IsCellNumber(number) ? PlayerPit[OtherPlayer[player]][number] : 0;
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
    TSowing(const TAiPosition& pos, int32_t start, int32_t tuz1, int32_t tuz2)
        : start_(start), tuz_{0, tuz1, tuz2} {
        const int32_t balls = pos[start];
        const int32_t travelling = balls == 1 ? 1 : balls - 1;
        kept_ = balls == 1 ? 0 : 1;
        laps_ = travelling / 18;
        rest_ = travelling % 18;
    }

    // The slot of `holder`'s tuz, 0 for none.
    int32_t TuzCell(int32_t holder) const { return tuz_[holder]; }

    bool SingleBall() const { return kept_ == 0; }

    // The slot where the last ball falls.
    int32_t Last() const {
        const int32_t ahead = start_ + rest_;
        return ahead > 18 ? ahead - 18 : ahead;  // rest_ 0 comes back to the start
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
        const int32_t before = cell == start_ ? kept_ : pos[cell];
        return IsTuz(cell) ? before : before + SownInto(cell);
    }

    // The balls that go on through `holder`'s tuz into his base.
    int32_t IntoBase(int32_t holder) const {
        return tuz_[holder] != 0 ? SownInto(tuz_[holder]) : 0;
    }

    // The change in the number of `player`'s cells that hold balls. A
    // row's nine cells follow each other in the slots, so the loop reads
    // them in a run rather than one by one through the table.
    int32_t RowGain(const TAiPosition& pos, int32_t player) const {
        const int32_t first = PlayerPit[player][1];
        int32_t gain = 0;
        for (int32_t cell = first; cell < first + 9; ++cell) {
            gain += (CountAfter(pos, cell) > 0 ? 1 : 0) - (pos[cell] > 0 ? 1 : 0);
        }
        return gain;
    }

private:
    bool IsTuz(int32_t cell) const { return cell == tuz_[1] || cell == tuz_[2]; }

    int32_t start_;
    int32_t tuz_[3];    // by holder; 0 for none
    int32_t kept_ = 0;  // balls left in the start cell before the laps
    int32_t laps_ = 0;
    int32_t rest_ = 0;
};

// How a move ends, by its last cell and that cell's count after sowing.
enum class TEnding { OwnRow, Capture, Claim, Nothing };

// The tuz entries of `pos` must be those from before the move; sowing
// never changes them.
TEnding EndingOf(const TAiPosition& pos, int32_t player, int32_t last, int32_t count) {
    if (PitOwner[last] == player) {
        return TEnding::OwnRow;
    }
    if (count > 0 && count % 2 == 0) {
        return TEnding::Capture;
    }
    const int32_t number = CellNumber(last);
    if (count == 3 && pos[AiTuzSlot(player)] == 0 && number != 9 &&
        number != pos[AiTuzSlot(OtherPlayer[player])]) {
        return TEnding::Claim;
    }
    // An odd count other than 3, 3 that may not be claimed, or the last
    // ball went on into the mover's own tuz.
    return TEnding::Nothing;
}

// `gain` is the change in the number of the mover's cells holding balls.
int32_t ScoreOf(TEnding ending, int32_t gain, int32_t count, int32_t last) {
    switch (ending) {
        case TEnding::OwnRow:
            return gain + 1;
        case TEnding::Capture:
            return gain + (3 * count) / 2 + 1;
        case TEnding::Claim:
            return gain + 28 + ClaimBonus[CellNumber(last)];
        case TEnding::Nothing:
            break;
    }
    return 0;
}

}  // namespace

int32_t PlayAiMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next) {
    const int32_t start = PlayerPit[player][cell];
    if (pos[start] <= 0) {
        next = pos;
        return 0;
    }
    const TSowing sowing(pos, start, TuzCellOf(pos, 1), TuzCellOf(pos, 2));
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
    const TEnding ending = EndingOf(pos, player, last, count);
    if (ending == TEnding::Capture || ending == TEnding::Claim) {
        next[AiBaseSlot(player)] += count;
        next[last] = 0;
    }
    if (ending == TEnding::Claim) {
        next[AiTuzSlot(player)] = CellNumber(last);
    }
    return ScoreOf(ending, sowing.RowGain(pos, player), count, last);
}

TMoveScorer::TMoveScorer(const TAiPosition& pos, int32_t player)
    : pos_(pos), player_(player), tuz1_(TuzCellOf(pos, 1)), tuz2_(TuzCellOf(pos, 2)) {
    const int32_t* cells = PlayerPit[player];
    for (int32_t number = 1; number <= 9; ++number) {
        const int32_t cell = cells[number];
        if (pos[cell] == 0 && cell != tuz1_ && cell != tuz2_) {
            emptyCells_[emptyCount_++] = cell;
        }
    }
}

int32_t TMoveScorer::Score(int32_t cell) const {
    const int32_t start = PlayerPit[player_][cell];
    if (pos_[start] <= 0) {
        return 0;
    }
    const TSowing sowing(pos_, start, tuz1_, tuz2_);
    const int32_t last = sowing.Last();
    const int32_t count = sowing.CountAfter(pos_, last);
    const TEnding ending = EndingOf(pos_, player_, last, count);
    if (ending == TEnding::Nothing) {
        return 0;
    }
    // Every cell keeps or gains balls except the start cell of a one-ball
    // move, which empties; so apart from that, only an empty cell that is
    // no tuz can change, and it does when a ball falls into it.
    int32_t gain = sowing.SingleBall() ? -1 : 0;
    for (int32_t k = 0; k < emptyCount_; ++k) {
        gain += sowing.SownInto(emptyCells_[k]) > 0 ? 1 : 0;
    }
    return ScoreOf(ending, gain, count, last);
}
