#include "board_labels.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>
#include <QWidget>

#include "base_view.h"
#include "cell_view.h"
#include "game_board.h"
#include "tables.h"

namespace {

struct BoardLabels {
    Q_DECLARE_TR_FUNCTIONS(BoardLabels)
};

// Against the computer the person always plays the lower row.
QString Player(int32_t player, bool playComputer) {
    if (!playComputer) {
        return BoardLabels::tr("игрока №%1").arg(player);
    }
    return player == 1 ? BoardLabels::tr("игрока №%1 (вы)").arg(player)
                       : BoardLabels::tr("игрока №%1 (компьютер)").arg(player);
}

void SetLabel(QWidget* view, const QString& label) {
    if (view == nullptr || view->toolTip() == label) {
        return;
    }
    view->setToolTip(label);
    view->setAccessibleName(label);
}

}  // namespace

QString CellLabel(int32_t number, int32_t player, int32_t count, bool playComputer) {
    return BoardLabels::tr("Лунка №%1 %2: %3")
        .arg(number)
        .arg(Player(player, playComputer))
        .arg(count);
}

QString TuzLabel(int32_t claimant, bool playComputer) {
    return BoardLabels::tr("Туз %1").arg(Player(claimant, playComputer));
}

QString BaseLabel(int32_t player, int32_t count, bool playComputer) {
    return BoardLabels::tr("База %1: %2").arg(Player(player, playComputer)).arg(count);
}

QString MoveRowLabel(int32_t moveTop, int32_t player, const QString& text) {
    const int32_t number = player == 1 ? moveTop / 2 + 1 : (moveTop - 1) / 2 + 1;
    return BoardLabels::tr("Ход %1: %2").arg(number).arg(text);
}

void LabelMoveRow(QTreeWidgetItem* row, const QString& label) {
    for (int column = 0; column < 2; ++column) {
        row->setData(column, Qt::AccessibleTextRole, label);
    }
}

void LabelBoard(TGameBoard& board, bool playComputer) {
    for (int32_t player = 1; player <= 2; ++player) {
        const int32_t claimant = OtherPlayer[player];  // whose tuz may lie in this row
        for (int32_t number = 1; number <= 9; ++number) {
            const int32_t cell = PlayerPit[player][number];
            const QString label =
                board.Tuz[claimant] == number
                    ? TuzLabel(claimant, playComputer)
                    : CellLabel(number, player, board.CellCount[cell], playComputer);
            SetLabel(board.CellView[cell], label);
        }
        SetLabel(board.BaseView[player], BaseLabel(player, board.BaseCount[player], playComputer));
    }
}
