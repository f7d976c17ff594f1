#include "game_board.h"

#include "base_view.h"
#include "cell_view.h"
#include "delay.h"
#include "flash_cell.h"
#include "sowing.h"
#include "tables.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowerRowTop = 324;
constexpr int kFirstBaseTop = 180;

// A rectangle of the board at scale 1 as it lies at `scale`: each edge
// rounded on its own, so neighbouring views meet without a gap.
QRect Scaled(const QRect& place, qreal scale) {
    const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return QRect(QPoint(at(place.left()), at(place.top())),
                 QPoint(at(place.right() + 1) - 1, at(place.bottom() + 1) - 1));
}

}  // namespace

TGameBoard::TGameBoard(QWidget* owner)
    : QFrame(owner), TBoardPosition(static_cast<TBoardView&>(*this)) {
    setFrameShape(QFrame::NoFrame);  // the views cover the whole panel
    setMinimumSize(kWidth / 2, kHeight / 2);
    resize(kWidth, kHeight);

    // Lower row, player 1: cells 1..9 from the left.
    for (int n = 1; n <= 9; ++n) {
        auto* view = new TCell(this);
        CellView[n] = view;
        view->SetNumber(n);
        view->SetSide(1);
        view->SetCount(9);
        connect(view, &TImageControl::Click, this, [this, view] { ForwardClick(view); });
    }
    // Upper row, player 2, made from the left: cells 18 down to 10.
    for (int i = 10; i <= 18; ++i) {
        auto* view = new TCell(this);
        CellView[28 - i] = view;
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
    }
    PlaceViews();
    NewGame();
}

void TGameBoard::SetTurned(bool turned) {
    if (turned != turned_) {
        turned_ = turned;
        PlaceViews();
    }
}

void TGameBoard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    PlaceViews();
}

// Player 1's row lies below with cell 1 at the left, player 2's above from
// cell 18; turned round, each takes the other's place and order. A base
// lies next to the row across the board from its player.
void TGameBoard::PlaceViews() {
    scale_ = std::max(0.1, std::min(qreal(width()) / kWidth, qreal(height()) / kHeight));
    for (int32_t cell = 1; cell <= 18; ++cell) {
        const int32_t side = cell <= 9 ? 1 : 2;
        const int32_t fromLeft = side == 1 ? cell - 1 : 18 - cell;  // 0..8, unturned
        const bool below = (side == 1) != turned_;
        const int column = turned_ ? 8 - fromLeft : fromLeft;
        const QRect place(column * TCell::kWidth, below ? kLowerRowTop : 0, TCell::kWidth,
                          TCell::kHeight);
        CellView[cell]->setGeometry(Scaled(place, scale_));
        CellView[cell]->SetViewScale(scale_);
        CellView[cell]->SetFacing(below ? 1 : 2);
    }
    for (int32_t player = 1; player <= 2; ++player) {
        const bool upper = (player == 1) != turned_;
        const QRect place(0, upper ? kFirstBaseTop : kFirstBaseTop + TBaseCell::kHeight,
                          TBaseCell::kWidth, TBaseCell::kHeight);
        BaseView[player]->setGeometry(Scaled(place, scale_));
        BaseView[player]->SetViewScale(scale_);
    }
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
