#include "move_list.h"

#include <QBrush>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "board_labels.h"
#include "game.h"

namespace {
const QColor kOddRow(0xC0, 0xC0, 0xC0);
const QColor kEvenRow(0xFF, 0xFF, 0xFF);
}  // namespace

TMoveList::TMoveList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The caption column is as wide as "250:" needs (move numbers run past
    // 100 in long games); an item's text is inset by the focus frame's
    // margin plus one pixel on each side (the item delegate's text margin).
    margin_ = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    captionWidth_ = fontMetrics().horizontalAdvance(QStringLiteral("000:")) + 2 * margin_ + 2;
    header()->setMinimumSectionSize(1);
    header()->setStretchLastSection(false);
    FitColumns();
}

void TMoveList::ShowMoves(const TGame& game, int32_t first) {
    const QSignalBlocker quiet(this);
    const int keep = std::clamp(first - 1, 0, game.Moves());
    while (topLevelItemCount() > keep) {
        delete takeTopLevelItem(topLevelItemCount() - 1);
    }
    const int shown = topLevelItemCount();
    for (int32_t move = shown + 1; move <= game.Moves(); ++move) {
        const TMoveRecord& record = game.History()[static_cast<size_t>(move)];
        AppendRow(move, record.Player,
                  QStringLiteral("%1-%2-%3")
                      .arg(record.StartNumber)
                      .arg(record.LastNumber)
                      .arg(record.Captured));
    }
    if (topLevelItemCount() > shown) {
        scrollToItem(topLevelItem(topLevelItemCount() - 1));
    }
}

// The move filed at `move` (MoveTop when it was filed): player 1's rows are
// captioned with their move number, player 2's rows are not.
void TMoveList::AppendRow(int32_t move, int32_t player, const QString& text) {
    auto* row = new QTreeWidgetItem(this);  // appended; owned by the list
    if (player == 1) {
        row->setText(0, QString::number(move / 2 + 1) + QStringLiteral(":"));
    }
    row->setText(1, text);
    ColourRow(row);
    LabelMoveRow(row, MoveRowLabel(move, player, text));
}

void TMoveList::ColourRow(QTreeWidgetItem* row) {
    if (row == nullptr || row->treeWidget() == nullptr) {
        return;
    }
    const int index = row->treeWidget()->indexOfTopLevelItem(row);
    const QBrush background(index % 2 == 1 ? kOddRow : kEvenRow);
    for (int column = 0; column < row->treeWidget()->columnCount(); ++column) {
        row->setBackground(column, background);
    }
}

// The text column takes whatever the caption column leaves of the visible
// width, each time that width changes: when the list is laid out and when
// its vertical scroll bar comes or goes, so the list never needs a
// horizontal one.
bool TMoveList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        FitColumns();
    }
    return QTreeWidget::viewportEvent(event);
}

void TMoveList::FitColumns() {
    const int visible = viewport()->width();
    const int caption = std::min(captionWidth_, visible);
    setColumnWidth(0, caption);
    if (ShowsAnalysis()) {
        FitAnalysisColumns(visible);
        return;
    }
    setColumnWidth(1, visible - caption);
}
