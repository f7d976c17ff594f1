#include "board_position.h"

#include <algorithm>
#include <iterator>

#include "scoped_flag.h"
#include "tables.h"

namespace {

constexpr int32_t kTotalBalls = 162;
constexpr int32_t kBallPause = 50;  // ms before every ball after the first
constexpr int32_t kLastCellFlashes = 2;

// Runs one view operation and swallows whatever it throws: a display that
// fails must never take balls with it.
template <class Operation>
bool TryShow(Operation&& operation) {
    try {
        operation();
        return true;
    } catch (...) {
        return false;
    }
}

// The cell reached from `start` after `steps` steps in sowing order.
int32_t CellAfter(int32_t start, int32_t steps) {
    return (start - 1 + steps % 18) % 18 + 1;
}

}  // namespace

struct TBoardPosition::Snapshot {
    int32_t cells[19];
    int32_t bases[3];
    int32_t tuz[3];
};

// The position's only way to the display during a move or a take-back.
// After the first failing operation it goes quiet, so the work finishes in
// the position without showing or pausing, and the caller then repairs the
// display as a whole.
class TBoardPosition::ViewChannel {
public:
    explicit ViewChannel(TBoardView& view) : view_(view) {}

    bool Failed() const { return failed_; }

    void CellSetCount(int32_t cell, int32_t count) {
        Show([&] { view_.CellSetCount(cell, count); });
    }
    void CellSetTuz(int32_t cell, bool shown) {
        Show([&] { view_.CellSetTuz(cell, shown); });
    }
    void FlashCell(int32_t cell, int32_t times) {
        Show([&] { view_.FlashCell(cell, times); });
    }
    void BaseSetCount(int32_t player, int32_t count) {
        Show([&] { view_.BaseSetCount(player, count); });
    }
    void Delay(int32_t ms) {
        Show([&] { view_.Delay(ms); });
    }

private:
    template <class Operation>
    void Show(Operation&& operation) {
        if (!failed_) {
            failed_ = !TryShow(operation);
        }
    }

    TBoardView& view_;
    bool failed_ = false;
};

TBoardPosition::TBoardPosition(TBoardView& view) : view_(view) {
    // Every algorithm below walks the tables; filling them again is harmless.
    InitTables();
}

void TBoardPosition::NewGame() {
    if (busy_) {
        return;
    }
    const ScopedFlag busy(busy_);
    ViewChannel show(view_);
    for (int32_t number = 1; number <= 9; ++number) {
        CellCount[number] = 9;
        CellCount[number + 9] = 9;
        show.CellSetCount(number, 9);
        show.CellSetCount(number + 9, 9);
    }
    for (int32_t player = 1; player <= 2; ++player) {
        if (IsCellNumber(Tuz[player])) {
            // The cell shows its balls again, the nine just stored.
            show.CellSetTuz(PlayerPit[OtherPlayer[player]][Tuz[player]], false);
        }
        BaseCount[player] = 0;
        show.BaseSetCount(player, 0);
        Tuz[player] = 0;
    }
    if (show.Failed()) {
        ShowWholePosition();
    }
}

void TBoardPosition::DoMove(int32_t player, int32_t number, TMoveRecord& record) {
    if (busy_) {
        return;
    }
    const ScopedFlag busy(busy_);
    record.StartNumber = number;
    int32_t start = 0;
    int32_t balls = 0;
    if (IsPlayer(player) && IsCellNumber(number)) {
        start = PlayerPit[player][number];
        balls = CellCount[start];
    }
    record.StartCell = start;
    record.Balls = balls;
    record.Player = player;
    if (balls <= 0) {
        // An empty cell, or no cell at all: the player passes.
        record.Captured = 0;
        record.LastCell = 0;
        record.LastNumber = 0;
        return;
    }

    ViewChannel show(view_);
    const int32_t last = Sow(start, balls, show);
    const int32_t lastCount = CellCount[last];
    show.FlashCell(last, kLastCellFlashes);
    record.LastCell = last;
    record.LastNumber = CellNumber(last);
    record.Captured = 0;
    SettleLastCell(player, last, lastCount, record, show);
    if (show.Failed()) {
        ShowWholePosition();
    }
}

int32_t TBoardPosition::Sow(int32_t start, int32_t balls, ViewChannel& show) {
    if (balls == 1) {
        // A single ball leaves its cell at once.
        CellCount[start] = 0;
        show.CellSetCount(start, 0);
        const int32_t next = NextPit[start];
        DropBall(next, show);
        return next;
    }
    // With more balls the first one goes straight back into the start cell.
    CellCount[start] = 1;
    show.CellSetCount(start, 1);
    int32_t cell = start;
    for (int32_t ball = 2; ball <= balls; ++ball) {
        show.Delay(kBallPause);
        cell = NextPit[cell];
        DropBall(cell, show);
    }
    return cell;
}

void TBoardPosition::DropBall(int32_t cell, ViewChannel& show) {
    if (IsTuz(cell)) {
        const int32_t claimant = Claimant(cell);
        ++BaseCount[claimant];
        show.BaseSetCount(claimant, BaseCount[claimant]);
    } else {
        ++CellCount[cell];
        show.CellSetCount(cell, CellCount[cell]);
    }
}

void TBoardPosition::SettleLastCell(int32_t player, int32_t last, int32_t lastCount,
                                    TMoveRecord& record, ViewChannel& show) {
    const int32_t owner = PitOwner[last];
    if (owner == player) {
        return;
    }
    if (lastCount > 0 && lastCount % 2 == 0) {
        BaseCount[player] += lastCount;
        show.BaseSetCount(player, BaseCount[player]);
        CellCount[last] = 0;
        show.CellSetCount(last, 0);
        record.Captured = lastCount;
        return;
    }
    const int32_t number = CellNumber(last);
    if (lastCount == 3 && Tuz[player] == 0 && number != 9 && number != Tuz[owner]) {
        BaseCount[player] += 3;
        Tuz[player] = number;
        CellCount[last] = 0;
        record.Captured = 3;
        show.BaseSetCount(player, BaseCount[player]);
        show.CellSetCount(last, 0);
        show.CellSetTuz(last, true);
    }
}

void TBoardPosition::MakeMove(int32_t player, int32_t number, TMoveRecord& record) {
    if (busy_ || Finished) {
        return;
    }
    DoMove(player, number, record);
    const uint8_t result = CheckGameEnd();
    if (result != 0 && OnGameEnd) {
        OnGameEnd(result);
    }
}

bool TBoardPosition::UndoMove(TMoveRecord record) {
    if (busy_) {
        return false;
    }
    if (record.Balls <= 0) {
        return true;  // the move sowed nothing
    }
    if (!IsUndoable(record)) {
        return false;
    }
    const ScopedFlag busy(busy_);
    const Snapshot before = Save();
    ViewChannel show(view_);
    TakeBack(record, show);
    if (!show.Failed()) {
        return true;
    }
    Restore(before);
    ShowWholePosition();
    return false;
}

bool TBoardPosition::IsUndoable(const TMoveRecord& record) const {
    const int32_t player = record.Player;
    const int32_t start = record.StartCell;
    const int32_t last = record.LastCell;
    const int32_t balls = record.Balls;
    const int32_t captured = record.Captured;
    if (!IsPlayer(player) || !IsCellIndex(start) || !IsCellIndex(last)) {
        return false;
    }
    if (PitOwner[start] != player || balls > kTotalBalls) {
        return false;
    }
    if (last != CellAfter(start, balls == 1 ? 1 : balls - 1)) {
        return false;
    }
    if (captured < 0 || captured > kTotalBalls || (captured != 3 && captured % 2 != 0)) {
        return false;
    }
    if (captured > 0 && PitOwner[last] == player) {
        return false;  // nothing is ever taken from the mover's own row
    }
    if (captured == 3 && Tuz[player] != CellNumber(last)) {
        return false;
    }
    if (!HoldsValidPosition()) {
        return false;
    }
    // Take the move back on a copy: every count must stay in range on the
    // way, a sound position must come out, and playing the move again
    // there must lead back here with the same record.
    TSilentBoardView muted;
    TBoardPosition trial(muted);
    trial.Restore(Save());
    ViewChannel silent(muted);
    if (!trial.TakeBack(record, silent) || !trial.HoldsValidPosition()) {
        return false;
    }
    TMoveRecord replayed;
    trial.DoMove(player, CellNumber(start), replayed);
    const Snapshot here = Save();
    const Snapshot there = trial.Save();
    return replayed.Captured == captured && replayed.LastCell == last &&
           std::equal(std::begin(here.cells), std::end(here.cells), std::begin(there.cells)) &&
           std::equal(std::begin(here.bases), std::end(here.bases), std::begin(there.bases)) &&
           std::equal(std::begin(here.tuz), std::end(here.tuz), std::begin(there.tuz));
}

bool TBoardPosition::TakeBack(const TMoveRecord& record, ViewChannel& show) {
    const int32_t player = record.Player;
    const int32_t last = record.LastCell;
    const int32_t balls = record.Balls;
    const int32_t captured = record.Captured;
    bool inRange = true;
    if (captured == 3) {
        Tuz[player] = 0;
        show.CellSetTuz(last, false);
    }
    if (captured > 0) {
        BaseCount[player] -= captured;
        inRange = inRange && BaseCount[player] >= 0;
        show.BaseSetCount(player, BaseCount[player]);
        CellCount[last] = captured;
        show.CellSetCount(last, captured);
    }
    // The first ball of a longer move never left the start cell; the single
    // ball of a one-ball move did.
    const int32_t steps = balls == 1 ? 1 : balls - 1;
    int32_t cell = last;
    for (int32_t step = 0; step < steps; ++step) {
        show.Delay(kBallPause);
        if (IsTuz(cell)) {
            const int32_t claimant = Claimant(cell);
            --BaseCount[claimant];
            inRange = inRange && BaseCount[claimant] >= 0;
            show.BaseSetCount(claimant, BaseCount[claimant]);
        } else {
            --CellCount[cell];
            inRange = inRange && CellCount[cell] >= 0;
            show.CellSetCount(cell, CellCount[cell]);
        }
        cell = PrevPit[cell];
    }
    CellCount[record.StartCell] = balls;
    show.CellSetCount(record.StartCell, balls);
    return inRange;
}

bool TBoardPosition::HoldsValidPosition() const {
    int64_t total = 0;
    for (int32_t cell = 1; cell <= 18; ++cell) {
        if (CellCount[cell] < 0 || (IsTuz(cell) && CellCount[cell] != 0)) {
            return false;
        }
        total += CellCount[cell];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        if (BaseCount[player] < 0 || Tuz[player] < 0 || Tuz[player] > 8) {
            return false;
        }
        total += BaseCount[player];
    }
    if (Tuz[1] != 0 && Tuz[1] == Tuz[2]) {
        return false;
    }
    return total == kTotalBalls;
}

void TBoardPosition::CopyPosition(const TBoardPosition& source) {
    if (busy_) {
        return;
    }
    const ScopedFlag busy(busy_);
    Restore(source.Save());
    ShowWholePosition();
}

TBoardPosition::Snapshot TBoardPosition::Save() const {
    Snapshot saved{};
    for (int32_t cell = 1; cell <= 18; ++cell) {
        saved.cells[cell] = CellCount[cell];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        saved.bases[player] = BaseCount[player];
        saved.tuz[player] = Tuz[player];
    }
    return saved;
}

void TBoardPosition::Restore(const Snapshot& saved) {
    for (int32_t cell = 1; cell <= 18; ++cell) {
        CellCount[cell] = saved.cells[cell];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        BaseCount[player] = saved.bases[player];
        Tuz[player] = saved.tuz[player];
    }
}

void TBoardPosition::ShowWholePosition() {
    // Each call on its own: one more failure must not keep the rest stale.
    for (int32_t cell = 1; cell <= 18; ++cell) {
        TryShow([&] { view_.CellSetCount(cell, CellCount[cell]); });
        TryShow([&] { view_.CellSetTuz(cell, IsTuz(cell)); });
    }
    for (int32_t player = 1; player <= 2; ++player) {
        TryShow([&] { view_.BaseSetCount(player, BaseCount[player]); });
    }
}

uint8_t TBoardPosition::CheckGameEnd() const {
    constexpr int32_t kHalf = kTotalBalls / 2;
    uint8_t result = 0;
    if (BaseCount[1] > kHalf) {
        result = 1;
    }
    if (BaseCount[2] > kHalf) {
        result = 2;
    }
    if (BaseCount[2] == kHalf && CountNonEmptyPits(1) == 0) {
        result = 3;
    }
    if (BaseCount[1] == kHalf && CountNonEmptyPits(2) == 0) {
        result = 3;
    }
    return result;
}

int32_t TBoardPosition::CountNonEmptyPits(int32_t player) const {
    if (!IsPlayer(player)) {
        return 0;
    }
    int32_t nonEmpty = 0;
    for (int32_t number = 1; number <= 9; ++number) {
        if (CellCount[PlayerPit[player][number]] > 0) {
            ++nonEmpty;
        }
    }
    return nonEmpty;
}

int32_t TBoardPosition::Claimant(int32_t cell) {
    return IsCellIndex(cell) ? OtherPlayer[PitOwner[cell]] : 0;
}

bool TBoardPosition::IsTuz(int32_t cell) const {
    if (!IsCellIndex(cell)) {
        return false;
    }
    const int32_t claimant = Claimant(cell);
    return Tuz[claimant] != 0 && Tuz[claimant] == CellNumber(cell);
}
