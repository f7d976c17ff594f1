#include "ai.h"

#include <algorithm>
#include <utility>

#include "tables.h"

bool TAiPosition::operator==(const TAiPosition& other) const {
    return std::equal(Slot + 1, Slot + 23, other.Slot + 1);
}

namespace {

// Bonus of a tuz claim by the number of the claimed cell within its row.
// Number 9 can never be claimed.
constexpr int32_t ClaimBonus[10] = {0, 3, 3, -1, -1, -1, 0, 0, 3, 0};

// Tuz entries are cell numbers within the opponent's row. A ball that
// falls into a player's tuz goes to his base. The sowing loop compares
// slots, so turn each entry into the slot it names; an entry outside
// 1..9 names no cell and so no slot.
int32_t TuzCellOf(const TAiPosition& pos, int32_t player) {
    const int32_t number = pos[AiTuzSlot(player)];
    return IsCellNumber(number) ? PlayerPit[OtherPlayer[player]][number] : 0;
}

// The change in the number of `player`'s cells that hold balls, from
// `before` to `after`. One pass over the whole board with the owner
// table is cheaper than looking the nine cells up twice.
int32_t NonEmptyCellGain(const TAiPosition& before, const TAiPosition& after, int32_t player) {
    int32_t gain = 0;
    for (int32_t cell = 1; cell <= 18; ++cell) {
        const int32_t change = (after[cell] > 0 ? 1 : 0) - (before[cell] > 0 ? 1 : 0);
        gain += PitOwner[cell] == player ? change : 0;
    }
    return gain;
}

// The slot `steps` steps (1..17) after `cell` in sowing order, which rises
// through the slots and wraps from 18 to 1.
int32_t CellAhead(int32_t cell, int32_t steps) {
    const int32_t ahead = cell + steps;
    return ahead > 18 ? ahead - 18 : ahead;
}

// Sows the balls of slot `start` of `pos` (at least 1) into `next`, which
// receives the whole position after the sowing, and returns the slot of
// the last ball. A single ball leaves the start cell; otherwise the first
// ball stays in it and the rest follow the sowing order, a long move
// passing the start cell again like any other. A ball that falls into a
// player's tuz goes to his base instead.
//
// Dropping the balls one by one would walk a chain of dependent loads,
// one per ball, and that walk would be most of the cost of the look-ahead.
// Instead every cell receives its share of the whole laps and of the last
// partial run in one pass over the board, which gives the very same counts
// for any number of balls; the balls that landed in a tuz are then handed
// on to its holder. The pass writes `next` from `pos` rather than copying
// first and adding after, so no load waits on a store of another width.
int32_t Sow(const TAiPosition& pos, int32_t start, TAiPosition& next) {
    const int32_t balls = pos[start];
    // Player 1's tuz lies in player 2's row and the other way round, so the
    // holder of a tuz cell is known from the entry that names it.
    const int32_t tuz1 = TuzCellOf(pos, 1);
    const int32_t tuz2 = TuzCellOf(pos, 2);

    if (balls == 1) {
        next = pos;
        next[start] = 0;
        const int32_t last = NextPit[start];
        if (last == tuz1) {
            ++next[AiBaseSlot(1)];
        } else if (last == tuz2) {
            ++next[AiBaseSlot(2)];
        } else {
            ++next[last];
        }
        return last;
    }

    const int32_t sown = balls - 1;
    const int32_t laps = sown / 18;
    const int32_t rest = sown % 18;
    for (int32_t cell = 1; cell <= 18; ++cell) {
        // Steps from the start cell to this one, 1..18 (18 for the start
        // cell itself, which no partial run reaches).
        int32_t steps = cell - start;
        steps += steps <= 0 ? 18 : 0;
        next[cell] = pos[cell] + laps + (steps <= rest ? 1 : 0);
    }
    next.Slot[0] = 0;
    for (int32_t slot = 19; slot <= 22; ++slot) {
        next[slot] = pos[slot];
    }
    // The first ball went back into the start cell before any lap.
    next[start] = 1 + laps;
    const int32_t tuzCell[3] = {0, tuz1, tuz2};
    for (int32_t holder = 1; holder <= 2; ++holder) {
        const int32_t cell = tuzCell[holder];
        if (cell != 0) {
            const int32_t kept = cell == start ? 1 : pos[cell];
            next[AiBaseSlot(holder)] += next[cell] - kept;
            next[cell] = kept;
        }
    }
    return rest == 0 ? start : CellAhead(start, rest);
}

// The last ball left an odd count, or 3 that may not be claimed, in an
// opponent's cell, or it went into the mover's own tuz.
constexpr int32_t NoGainScore = 0;

// Settles the last cell after sowing and returns the move's score.
// `diff` is the change in the mover's non-empty cells. Sowing never
// changes the tuz entries, so those of `pos` are still the ones from
// before the move.
int32_t Settle(TAiPosition& pos, int32_t player, int32_t last, int32_t diff) {
    if (PitOwner[last] == player) {
        return diff + 1;
    }
    const int32_t count = pos[last];
    if (count > 0 && count % 2 == 0) {
        pos[AiBaseSlot(player)] += count;
        pos[last] = 0;
        return diff + (3 * count) / 2 + 1;
    }
    const int32_t number = CellNumber(last);
    if (count == 3 && pos[AiTuzSlot(player)] == 0 && number != 9 &&
        number != pos[AiTuzSlot(OtherPlayer[player])]) {
        pos[AiBaseSlot(player)] += 3;
        pos[AiTuzSlot(player)] = number;
        pos[last] = 0;
        return diff + 28 + ClaimBonus[number];
    }
    return NoGainScore;
}

// A simulated move: `next` receives the position after it, the result is
// its score. `pos` and `next` must be different objects.
int32_t PlayMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next) {
    const int32_t start = PlayerPit[player][cell];
    if (pos[start] <= 0) {
        next = pos;
        return 0;
    }
    const int32_t last = Sow(pos, start, next);
    return Settle(next, player, last, NonEmptyCellGain(pos, next, player));
}

// Search with the level read once for the whole look-ahead. Positions are
// passed on by reference: nothing below changes them.
int32_t Value(const TAiPosition& pos, int32_t depth, int32_t player, int32_t cell,
              int32_t deepest) {
    TAiPosition next;
    const int32_t score = PlayMove(pos, player, cell, next);
    if (score < 0) {
        return -1;
    }
    if (depth >= deepest) {
        return score;
    }
    const int32_t opponent = OtherPlayer[player];
    TReplyList replies;
    for (int32_t number = 1; number <= 9; ++number) {
        replies[number - 1] = next[PlayerPit[opponent][number]] > 0
                                  ? Value(next, depth + 1, opponent, number, deepest)
                                  : -1;
    }
    return score - TAi::ReplyPenalty(replies);
}

}  // namespace

TAi::TAi() {
    for (int32_t slot = 1; slot <= 18; ++slot) {
        Position[slot] = 9;
    }
}

void TAi::SimulateMove(const TAiPosition& Pos, int32_t Player, int32_t Cell, int32_t& Score,
                       TAiPosition& NewPos) const {
    if (&Pos == &NewPos) {
        const TAiPosition copy = Pos;
        Score = PlayMove(copy, Player, Cell, NewPos);
    } else {
        Score = PlayMove(Pos, Player, Cell, NewPos);
    }
}

int32_t TAi::Search(TAiPosition Pos, int32_t Depth, int32_t Player, int32_t Cell) const {
    return Value(Pos, Depth, Player, Cell, AiDepth);
}

int32_t TAi::ReplyPenalty(TReplyList Replies) {
    int32_t penalty = 0;
    for (const int32_t reply : Replies) {
        if (reply > 0) {
            penalty = (penalty + reply + 1) / 2;
        }
    }
    return penalty;
}

void TAi::SortMoves(TCandidateList& List) {
    for (int32_t pass = 0; pass < 9; ++pass) {
        for (size_t j = 0; j + 1 < List.size(); ++j) {
            const TMoveChoice& front = List[j];
            const TMoveChoice& back = List[j + 1];
            if (back.Balls > 0 && (front.Balls <= 0 || back.Score >= front.Score)) {
                std::swap(List[j], List[j + 1]);
            }
        }
    }
}

int32_t TAi::ChooseMove() const {
    bool anyBalls = false;
    for (int32_t slot = 1; slot <= 9; ++slot) {
        anyBalls = anyBalls || Position[slot] > 0;
    }
    if (!anyBalls) {
        return 0;
    }
    TCandidateList candidates;
    for (int32_t number = 1; number <= 9; ++number) {
        TMoveChoice& choice = candidates[number - 1];
        choice.Cell = number;
        if (Position[number] > 0) {
            choice.Score = Search(Position, 1, 1, number);
            choice.Balls = Position[number];
        } else {
            choice.Score = -10;
            choice.Balls = 0;
        }
    }
    SortMoves(candidates);
    return candidates[0].Cell;
}
