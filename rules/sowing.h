// How a move goes: the balls lifted and sown ball by ball, the tuz that
// passes them on to its claimant's base, and what the last ball does.
//
// These are the rules of a move, stated once. The board's animated move
// and the silent move of TGameState both sow through Sow() and settle
// through SettleLastCell(); the level search's fused simulation and the
// master's capture test work the same outcome out at once from the
// predicates here.
#pragma once

#include <cstdint>

#include "tables.h"

// A position's counts, each array indexed from 1 as the board indexes
// them: cells by cell index, bases and tuz entries by player.
struct TPositionRef {
    int32_t* Cells;  // [19]
    int32_t* Bases;  // [3]
    int32_t* Tuz;    // [3]: the claimed cell's number in the opponent's row, 0 for none
};

// The balls that leave the start cell: a lone ball moves on to the next
// cell; of more, the first goes back into the start cell.
constexpr int32_t TravellingBalls(int32_t balls) {
    return balls == 1 ? 1 : balls - 1;
}
constexpr int32_t BallsKeptInStart(int32_t balls) {
    return balls == 1 ? 0 : 1;
}
// The cell where the last of `balls` lifted from `start` falls.
constexpr int32_t LandingCell(int32_t start, int32_t balls) {
    return CellAfter(start, TravellingBalls(balls));
}

// The cell index of `player`'s tuz, for his entry `tuzNumber`; 0 for none.
constexpr int32_t TuzCell(int32_t player, int32_t tuzNumber) {
    return IsCellNumber(tuzNumber) ? PlayerPit[OtherPlayer[player]][tuzNumber] : 0;
}
// True when `cell` is its claimant's tuz under the entries `tuz`.
constexpr bool IsTuzCell(int32_t cell, const int32_t* tuz) {
    const int32_t claimant = Claimant(cell);
    return cell == TuzCell(claimant, tuz[claimant]);
}

// An even count in the opponent's row is taken.
constexpr bool IsCapture(int32_t count) {
    return count > 0 && count % 2 == 0;
}
// Exactly three in the opponent's cell `number` makes it the mover's tuz,
// if he has none yet, it is not the row's last cell and it does not face
// the opponent's own tuz (the same number).
constexpr bool MayClaimTuz(int32_t count, int32_t number, int32_t moverTuz, int32_t opponentTuz) {
    return count == 3 && moverTuz == 0 && number != kRowCells && number != opponentTuz;
}

// How a move ends, by its last cell.
enum class EEnding {
    OwnRow,   // the last ball stayed in the mover's row
    Capture,  // an even count taken from the opponent's row
    Claim,    // three balls taken, and the cell becomes the mover's tuz
    Nothing,  // an odd count, a three that may not be claimed, or the ball went into a tuz
};

// The ending of `mover`'s move whose last ball fell into `last`, which
// then holds `count` (0 when the ball went on into a base through a tuz),
// under the tuz entries from before the move.
constexpr EEnding EndingOf(int32_t mover, int32_t last, int32_t count, const int32_t* tuz) {
    if (PitOwner[last] == mover) {
        return EEnding::OwnRow;
    }
    if (IsCapture(count)) {
        return EEnding::Capture;
    }
    if (MayClaimTuz(count, CellNumber(last), tuz[mover], tuz[OtherPlayer[mover]])) {
        return EEnding::Claim;
    }
    return EEnding::Nothing;
}

// What a sowing shows as it goes. The silent one shows nothing and
// compiles away.
struct TSilentSowing {
    void Lifted(int32_t /*start*/, int32_t /*kept*/) {}
    void NextBall() {}  // before every ball after the first one
    void IntoCell(int32_t /*cell*/, int32_t /*count*/) {}
    void IntoBase(int32_t /*player*/, int32_t /*count*/) {}
};

// Lifts every ball of `start` (which holds at least one) and sows them one
// by one in sowing order, round the board as often as they reach, telling
// `show` of every change as it is made. A ball that falls into a tuz goes
// on to its claimant's base, whoever sows it. Returns the cell of the last
// ball.
template <class Show>
int32_t Sow(TPositionRef p, int32_t start, Show& show) {
    // The tuz cells of players 1 and 2; no tuz is claimed while balls are sown.
    const int32_t tuz1 = TuzCell(1, p.Tuz[1]);
    const int32_t tuz2 = TuzCell(2, p.Tuz[2]);
    const int32_t balls = p.Cells[start];
    p.Cells[start] = BallsKeptInStart(balls);
    show.Lifted(start, p.Cells[start]);
    int32_t cell = start;
    for (int32_t left = TravellingBalls(balls); left > 0; --left) {
        if (balls > 1) {
            show.NextBall();
        }
        cell = PitRule::NextPit(cell);
        if (cell == tuz1 || cell == tuz2) {
            const int32_t claimant = cell == tuz1 ? 1 : 2;
            ++p.Bases[claimant];
            show.IntoBase(claimant, p.Bases[claimant]);
        } else {
            ++p.Cells[cell];
            show.IntoCell(cell, p.Cells[cell]);
        }
    }
    return cell;
}

// After `mover`'s sowing ended in `last`: takes a capture or claims the
// tuz. Returns the balls taken into his base: the even count, 3 for a
// claim, 0 for neither.
inline int32_t SettleLastCell(TPositionRef p, int32_t mover, int32_t last) {
    const int32_t count = p.Cells[last];
    switch (EndingOf(mover, last, count, p.Tuz)) {
        case EEnding::Capture:
            p.Bases[mover] += count;
            p.Cells[last] = 0;
            return count;
        case EEnding::Claim:
            p.Bases[mover] += count;
            p.Tuz[mover] = CellNumber(last);
            p.Cells[last] = 0;
            return count;
        case EEnding::OwnRow:
        case EEnding::Nothing:
            break;
    }
    return 0;
}
