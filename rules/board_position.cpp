#include "board_position.h"

#include "scoped_flag.h"
#include "sowing.h"
#include "tables.h"

namespace {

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

}  // namespace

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

// A sowing shown ball by ball, with a pause before every ball after the first.
class TBoardPosition::ShownSowing {
public:
    explicit ShownSowing(ViewChannel& show) : show_(show) {}

    void Lifted(int32_t start, int32_t kept) { show_.CellSetCount(start, kept); }
    void NextBall() { show_.Delay(kBallPause); }
    void IntoCell(int32_t cell, int32_t count) { show_.CellSetCount(cell, count); }
    void IntoBase(int32_t player, int32_t count) { show_.BaseSetCount(player, count); }

private:
    ViewChannel& show_;
};

TBoardPosition::TBoardPosition(TBoardView& view) : view_(view) {}

void TBoardPosition::NewGame() {
    if (busy_) {
        return;
    }
    const ScopedFlag busy(busy_);
    ViewChannel show(view_);
    for (int32_t number = 1; number <= kRowCells; ++number) {
        CellCount[PlayerPit[1][number]] = kStartBalls;
        CellCount[PlayerPit[2][number]] = kStartBalls;
        show.CellSetCount(PlayerPit[1][number], kStartBalls);
        show.CellSetCount(PlayerPit[2][number], kStartBalls);
    }
    for (int32_t player = 1; player <= 2; ++player) {
        if (IsCellNumber(Tuz[player])) {
            // The cell shows its balls again, the nine just stored.
            show.CellSetTuz(TuzCell(player, Tuz[player]), false);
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
    ShownSowing sowing(show);
    const int32_t last = Sow(Counts(), start, sowing);
    show.FlashCell(last, kLastCellFlashes);
    record.LastCell = last;
    record.LastNumber = CellNumber(last);
    record.Captured = SettleLastCell(Counts(), player, last);
    ShowSettled(player, last, record.Captured, show);
    if (show.Failed()) {
        ShowWholePosition();
    }
}

void TBoardPosition::ShowSettled(int32_t player, int32_t last, int32_t captured,
                                 ViewChannel& show) {
    if (captured == 0) {
        return;
    }
    show.BaseSetCount(player, BaseCount[player]);
    show.CellSetCount(last, 0);
    if (captured == 3) {
        show.CellSetTuz(last, true);  // a claim: a capture is always even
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
    const TGameState before = State(1);
    ViewChannel show(view_);
    TakeBack(record, show);
    if (!show.Failed()) {
        return true;
    }
    Load(before);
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
    if (PitOwner[start] != player || balls > kTotalBalls || last != LandingCell(start, balls)) {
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
    trial.Load(State(1));
    ViewChannel silent(muted);
    if (!trial.TakeBack(record, silent) || !trial.HoldsValidPosition()) {
        return false;
    }
    TGameState replayed = trial.State(player);
    const TMoveRecord again = PlayMove(replayed, player, CellNumber(start));
    return again.Captured == captured && again.LastCell == last &&
           replayed == State(OtherPlayer[player]);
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
    // Every ball that left the start cell is taken back, last first.
    int32_t cell = last;
    for (int32_t step = TravellingBalls(balls); step > 0; --step) {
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
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        if (CellCount[cell] < 0 || (IsTuz(cell) && CellCount[cell] != 0)) {
            return false;
        }
        total += CellCount[cell];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        // No tuz is ever claimed in the last cell of a row.
        if (BaseCount[player] < 0 || Tuz[player] < 0 || Tuz[player] >= kRowCells) {
            return false;
        }
        total += BaseCount[player];
    }
    if (Tuz[1] != 0 && Tuz[1] == Tuz[2]) {
        return false;
    }
    return total == kTotalBalls;
}

void TBoardPosition::CopyPosition(const TGameState& source) {
    if (busy_) {
        return;
    }
    const ScopedFlag busy(busy_);
    Load(source);
    ShowWholePosition();
}

TGameState TBoardPosition::State(int32_t toMove) const {
    TGameState state;
    std::copy(CellCount, CellCount + kBoardCells + 1, state.Cells);
    std::copy(BaseCount, BaseCount + 3, state.Bases);
    std::copy(Tuz, Tuz + 3, state.Tuz);
    state.ToMove = toMove;
    return state;
}

void TBoardPosition::Load(const TGameState& source) {
    std::copy(source.Cells, source.Cells + kBoardCells + 1, CellCount);
    std::copy(source.Bases, source.Bases + 3, BaseCount);
    std::copy(source.Tuz, source.Tuz + 3, Tuz);
}

void TBoardPosition::ShowWholePosition() {
    // Each call on its own: one more failure must not keep the rest stale.
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        TryShow([&] { view_.CellSetCount(cell, CellCount[cell]); });
        TryShow([&] { view_.CellSetTuz(cell, IsTuz(cell)); });
    }
    for (int32_t player = 1; player <= 2; ++player) {
        TryShow([&] { view_.BaseSetCount(player, BaseCount[player]); });
    }
}

uint8_t TBoardPosition::CheckGameEnd() const {
    return GameResult(CellCount, BaseCount);
}

int32_t TBoardPosition::CountNonEmptyPits(int32_t player) const {
    return IsPlayer(player) ? NonEmptyCells(CellCount, player) : 0;
}

bool TBoardPosition::IsTuz(int32_t cell) const {
    return IsCellIndex(cell) && IsTuzCell(cell, Tuz);
}
