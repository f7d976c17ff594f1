// The list of moves and taking the last one back.
#include <QBrush>
#include <QTreeWidget>

#include "board_labels.h"
#include "game_board.h"
#include "main_window.h"
#include "scoped_flag.h"

namespace {
const QColor kOddRow(0xC0, 0xC0, 0xC0);
const QColor kEvenRow(0xFF, 0xFF, 0xFF);
}  // namespace

void TForm1::AddHistory(const TMoveRecord& record, int32_t player) {
    const QString caption = QString::number(MoveTop / 2 + 1) + QStringLiteral(":");
    const QString text = QStringLiteral("%1-%2-%3")
                             .arg(record.StartNumber)
                             .arg(record.LastNumber)
                             .arg(record.Captured);

    auto* row = new QTreeWidgetItem(lvRep);  // appended; owned by the list
    if (player == 1) {
        row->setText(0, caption);
    }
    row->setText(1, text);
    lvRepCustomDrawItem(row);
    LabelMoveRow(row, MoveRowLabel(MoveTop, player, text));

    // Grow before the store, so that every entry lies inside the array.
    if (MoveTop >= 200) {
        History.resize(static_cast<size_t>(MoveTop) + 204);
    }
    History[MoveTop] = record;
    ++MoveTop;

    lvRep->scrollToItem(row);
    NoteFiledMove(History[MoveTop - 1]);
    GameChanged();
}

void TForm1::mnBackClick() {
    // A take-back must neither start inside a running move nor inside
    // another take-back (Ctrl+Z repeats while held).
    if (working_ || MoveTop <= 1) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    ReturnToLive();

    if (!Board->UndoMove(History[MoveTop - 1])) {
        return;
    }
    --MoveTop;
    // Row i of the list shows the move filed at i + 1.
    delete lvRep->takeTopLevelItem(MoveTop - 1);
    NoteTakenBack(History[MoveTop]);
    GameChanged();
}

// Rows are white and silver by their index. Rows come and go only at the
// end of the list, so a row's index, and with it its colour, never changes.
void TForm1::lvRepCustomDrawItem(QTreeWidgetItem* row) {
    if (row == nullptr) {
        return;
    }
    const QBrush background(lvRep->indexOfTopLevelItem(row) % 2 == 1 ? kOddRow : kEvenRow);
    for (int column = 0; column < 2; ++column) {
        row->setBackground(column, background);
    }
}
