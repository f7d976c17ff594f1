// The board panel: the position and the twenty views that show it.
//
// 684 x 504 pixels at scale 1: the upper row (player 2, cells 18..10 from
// the left), player 1's base, player 2's base, the lower row (player 1,
// cells 1..9). Any other size shows the same board scaled to the largest
// size of these proportions that fits, from the top-left corner, each view
// drawn at its own resolution. Turned round, the board shows the same
// seen from the other side: player 2's row below, cells 10..18 from the
// left, and the bases swapped.
// The position's view operations are carried out on the real views here,
// so every move and take-back is animated ball by ball.
#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <utility>

#include "board_position.h"
#include "board_view.h"

class TCell;
class TBaseCell;

class TGameBoard : public QFrame, private TBoardView, public TBoardPosition {
    Q_OBJECT
public:
    explicit TGameBoard(QWidget* owner);

    std::array<TCell*, 19> CellView{};     // by cell index 1..18; owned as children
    std::array<TBaseCell*, 3> BaseView{};  // by player 1..2; owned as children

    // Raised once for every click on a cell view, with that view.
    std::function<void(TCell*)> OnCellClick;
    // Raised after every count or tuz mark the position shows on a view,
    // so that what the window says about the views keeps up with them.
    std::function<void()> OnShown;

    // Shows `shown` on the views at once and leaves this position as it is;
    // ShowPosition(State(1)) brings this position back on the views.
    void ShowPosition(const TGameState& shown);

    static constexpr int kWidth = 684;
    static constexpr int kHeight = 504;

    // The scale the views are shown at: the largest that fits the panel.
    qreal Scale() const { return scale_; }
    void SetTurned(bool turned);
    bool Turned() const { return turned_; }

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

    // From now on moves and take-backs are carried out without pauses or
    // flashes; used when the program is closing in the middle of a move.
    void SkipPauses(bool skip) { skipPauses_ = skip; }

    // A test hook: when set, called with the operation's name ("CellSetCount",
    // "CellSetTuz", "FlashCell", "BaseSetCount" or "Delay") before each view
    // operation the position asks of the board, repaints after a failure
    // included. What it throws fails that operation as a failing view would;
    // tests use it to inject faults and to see which operations run when.
    // Unset (the default) it costs one test per operation.
    using OperationHook = std::function<void(const char* operation)>;
    void SetOperationHook(OperationHook hook) { operationHook_ = std::move(hook); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceViews();
    void CellSetCount(int32_t cell, int32_t count) override;
    void CellSetTuz(int32_t cell, bool shown) override;
    void FlashCell(int32_t cell, int32_t times) override;
    void BaseSetCount(int32_t player, int32_t count) override;
    void Delay(int32_t ms) override;

    void ForwardClick(TCell* view);
    void BeforeOperation(const char* operation) const;
    void Shown() const;

    bool skipPauses_ = false;
    bool turned_ = false;
    qreal scale_ = 1;
    OperationHook operationHook_;
};
