// The hint: the master thinks for the side to move and marks the cell it
// would play, without playing it.
#include <QToolTip>

#include "cell_view.h"
#include "delay.h"
#include "flash_cell.h"
#include "game_board.h"
#include "main_window.h"
#include "scoped_cursor.h"
#include "scoped_flag.h"

namespace {
constexpr int32_t kHintFlashes = 3;
}  // namespace

// The player the hint is for, 0 when there is none to give: against the
// computer only the person on his turn; between two people the player to
// move, and player 1 before anyone has moved.
int32_t TForm1::HintSide() const {
    if (PlayComputer) {
        return MoveTop % 2 == 1 ? 1 : 0;
    }
    return GameStarted && CurPlayer == 2 ? 2 : 1;
}

void TForm1::HintClick() {
    if (working_ || Board->Finished) {
        return;
    }
    const int32_t side = HintSide();
    if (side == 0 || Board->CountNonEmptyPits(side) == 0) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    ReturnToLive();  // the hint is for the game, not for a reviewed position
    std::optional<int32_t> cell;
    {
        const ScopedCursor hourglass(Qt::WaitCursor);
        cell = ThinkAsMaster(side);
    }
    if (cell && *cell >= 1 && *cell <= 9 && !closeConfirmed_) {
        ShowHint(side, *cell);
    }
}

void TForm1::ShowHint(int32_t side, int32_t number) {
    TCell* view = Board->CellView[side == 1 ? number : number + 9];
    const QString text = QStringLiteral("Подсказка: лунка №%1").arg(number);
    QToolTip::showText(view->mapToGlobal(view->rect().center()), text, view);
    // A close answered during the flash ends it at once.
    FlashCell(view, kHintFlashes, [this](int32_t ms) {
        if (!closeConfirmed_) {
            Delay(ms);
        }
    });
}
