#include "game_board.h"

#include "base_view.h"
#include "cell_view.h"
#include "delay.h"
#include "flash_cell.h"
#include "sowing.h"
#include "tables.h"

namespace {

constexpr int kBoardWidth = 684;
constexpr int kBoardHeight = 504;
constexpr int kLowerRowTop = 324;

}  // namespace

TGameBoard::TGameBoard(QWidget* owner)
    : QFrame(owner), TBoardPosition(static_cast<TBoardView&>(*this)) {
    setFrameShape(QFrame::NoFrame);  // the views cover the whole panel
    setFixedSize(kBoardWidth, kBoardHeight);

    // Lower row, player 1: cells 1..9 from the left.
    for (int n = 1; n <= 9; ++n) {
        auto* view = new TCell(this);
        CellView[n] = view;
        view->move((n - 1) * TCell::kWidth, kLowerRowTop);
        view->SetNumber(n);
        view->SetSide(1);
        view->SetCount(9);
        connect(view, &TImageControl::Click, this, [this, view] { ForwardClick(view); });
    }
    // Upper row, player 2, made from the left: cells 18 down to 10.
    for (int i = 10; i <= 18; ++i) {
        auto* view = new TCell(this);
        CellView[28 - i] = view;
        view->move((i - 10) * TCell::kWidth, 0);
        view->SetNumber(19 - i);
        view->SetSide(2);
        view->SetCount(9);
        connect(view, &TImageControl::Click, this, [this, view] { ForwardClick(view); });
    }
    // Player 1's base lies next to the upper row, player 2's next to the lower.
    for (int p = 1; p <= 2; ++p) {
        auto* view = new TBaseCell(this);
        BaseView[p] = view;
        view->SetCount(0);
        view->move(0, 72 * p + 108);
    }
    NewGame();
}

void TGameBoard::ShowPosition(const TGameState& shown) {
    // The count first: a cell that shows the tuz mark only remembers it, and
    // taking the mark away shows the remembered balls.
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        CellView[cell]->SetCount(shown.Cells[cell]);
        CellView[cell]->SetTuz(IsTuzCell(cell, shown.Tuz));
    }
    for (int32_t player = 1; player <= 2; ++player) {
        BaseView[player]->SetCount(shown.Bases[player]);
    }
}

void TGameBoard::CellSetCount(int32_t cell, int32_t count) {
    BeforeOperation("CellSetCount");
    if (IsCellIndex(cell)) {
        CellView[cell]->SetCount(count);
        Shown();
    }
}

void TGameBoard::CellSetTuz(int32_t cell, bool shown) {
    BeforeOperation("CellSetTuz");
    if (IsCellIndex(cell)) {
        CellView[cell]->SetTuz(shown);
        Shown();
    }
}

void TGameBoard::FlashCell(int32_t cell, int32_t times) {
    BeforeOperation("FlashCell");
    // The flash ends as it began, so skipping it changes nothing shown.
    if (IsCellIndex(cell) && !skipPauses_) {
        ::FlashCell(CellView[cell], times);
    }
}

void TGameBoard::BaseSetCount(int32_t player, int32_t count) {
    BeforeOperation("BaseSetCount");
    if (IsPlayer(player)) {
        BaseView[player]->SetCount(count);
        Shown();
    }
}

void TGameBoard::Delay(int32_t ms) {
    BeforeOperation("Delay");
    if (!skipPauses_) {
        ::Delay(ms);
    }
}

void TGameBoard::BeforeOperation(const char* operation) const {
    if (operationHook_) {
        operationHook_(operation);
    }
}

void TGameBoard::Shown() const {
    if (OnShown) {
        OnShown();
    }
}

void TGameBoard::ForwardClick(TCell* view) {
    if (OnCellClick) {
        OnCellClick(view);
    }
}
