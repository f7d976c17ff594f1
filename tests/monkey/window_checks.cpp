/*
 * Compares a window at rest with the position and history behind it and reports the first
 * disagreement as text. The expected pictures are drawn by throwaway views inside
 * TReferencePictures, which keeps them, so one such object should be passed from call to call.
 * CheckWindow runs the counts first, then the pictures, then the list rows, and stops at the first
 * check that returns a message. The board and the form are only read.
 */
#include "window_checks.h"

#include <QBrush>
#include <QTreeWidget>
#include <cmath>

#include "base_view.h"
#include "cell_view.h"
#include "game_board.h"
#include "main_window.h"
#include "move_list.h"
#include "tables.h"

namespace {

// Ratios are 1, 1.25, 1.5, 2 and the like: hundredths tell them apart.
uint64_t RatioKey(qreal ratio) {
    // Rounded, not truncated, so a ratio stored slightly below 1.25 still gives 125. The mask
    // keeps the result to 16 bits, the width both keys below set aside for it.
    return static_cast<uint64_t>(std::lround(ratio * 100)) & 0xffff;
}

// Goes through uint32_t because widening a negative int32_t directly would set the upper 32 bits
// and overwrite the other fields of the key.
uint64_t CountKey(int32_t count) {
    return static_cast<uint32_t>(count);
}

}  // namespace

const QImage& TReferencePictures::Cell(int32_t side, int32_t number, int32_t count, bool tuz,
                                       qreal ratio) {
    // Key layout: count in bits 0-31, number in 32-39, side in 40-41, tuz in bit 42, ratio from
    // bit 43. Anything new that changes the picture needs bits of its own here, or two states
    // would share one picture.
    const uint64_t key = CountKey(count) | (static_cast<uint64_t>(number & 0xff) << 32) |
                         (static_cast<uint64_t>(side & 0x3) << 40) |
                         (static_cast<uint64_t>(tuz) << 42) | (RatioKey(ratio) << 43);
    auto found = cells_.find(key);
    if (found == cells_.end()) {
        // The same steps the board takes when it builds a view, then the
        // state: the picture must not depend on how the view got there.
        TCell cell(nullptr);
        cell.SetPictureRatio(ratio);
        cell.SetNumber(number);
        cell.SetSide(side);
        cell.SetCount(count);
        if (tuz) {
            cell.SetTuz(true);
        }
        found = cells_.emplace(key, cell.Picture()).first;
    }
    // Safe to hand out by reference: an unordered_map keeps its elements in place when it grows,
    // and nothing here erases them.
    return found->second;
}

const QImage& TReferencePictures::Base(int32_t count, qreal ratio) {
    // The ratio sits at bit 32, where Cell keeps its number, so base keys and cell keys can
    // coincide. That is why the two kinds have separate maps.
    const uint64_t key = CountKey(count) | (RatioKey(ratio) << 32);
    auto found = bases_.find(key);
    if (found == bases_.end()) {
        TBaseCell base(nullptr);
        base.SetPictureRatio(ratio);
        base.SetCount(count);
        found = bases_.emplace(key, base.Picture()).first;
    }
    return found->second;
}

QString CheckBallTotal(const TGameBoard& board) {
    int total = 0;
    for (int cell = 1; cell <= 18; ++cell) {
        // Tested before adding, because a cell at -1 and a surplus ball elsewhere would cancel out
        // in the total.
        if (board.CellCount[cell] < 0) {
            return QStringLiteral("cell %1 holds %2 balls").arg(cell).arg(board.CellCount[cell]);
        }
        total += board.CellCount[cell];
    }
    for (int player = 1; player <= 2; ++player) {
        if (board.BaseCount[player] < 0) {
            return QStringLiteral("base %1 holds %2 balls")
                .arg(player)
                .arg(board.BaseCount[player]);
        }
        total += board.BaseCount[player];
    }
    if (total != kTotalBalls) {
        return QStringLiteral("%1 balls on the board instead of %2").arg(total).arg(kTotalBalls);
    }
    return {};
}

QString CheckViewsShowPosition(const TGameBoard& board, TReferencePictures& references) {
    for (int cell = 1; cell <= 18; ++cell) {
        const TCell* view = board.CellView[cell];
        const int32_t side = PitOwner[cell];
        const int32_t number = CellNumber(cell);
        // Checks that the right view hangs at this index before looking at pixels, so a mixed-up
        // view is named as such and not as a wrong count.
        if (view->Side() != side || view->Number() != number) {
            return QStringLiteral("cell %1's view is cell %2 of side %3")
                .arg(cell)
                .arg(view->Number())
                .arg(view->Side());
        }
        const bool tuz = board.IsTuz(cell);
        // Drawn from the position's values but at the view's own ratio, so a scaled screen does
        // not count as a difference.
        const QImage& expected =
            references.Cell(side, number, board.CellCount[cell], tuz, view->PictureRatio());
        if (view->Picture() != expected) {
            return QStringLiteral("cell %1's view does not show %2 balls%3")
                .arg(cell)
                .arg(board.CellCount[cell])
                .arg(tuz ? QStringLiteral(" under the tuz mark") : QString());
        }
    }
    for (int player = 1; player <= 2; ++player) {
        const TBaseCell* view = board.BaseView[player];
        if (view->Picture() != references.Base(board.BaseCount[player], view->PictureRatio())) {
            return QStringLiteral("base %1's view does not show %2 balls")
                .arg(player)
                .arg(board.BaseCount[player]);
        }
    }
    return {};
}

QString CheckMoveList(const TForm1& form) {
    const int filed = form.MoveTop() - 1;
    // MoveTop 1 means no filed moves. The loop below reads History up to index MoveTop - 1, so
    // MoveTop may equal the size but not exceed it; entries from MoveTop on are not looked at.
    if (filed < 0 || static_cast<size_t>(form.MoveTop()) > form.History().size()) {
        return QStringLiteral("MoveTop %1 outside the history of %2 entries")
            .arg(form.MoveTop())
            .arg(form.History().size());
    }
    if (form.lvRep->topLevelItemCount() != filed) {
        return QStringLiteral("the list has %1 rows for %2 filed moves")
            .arg(form.lvRep->topLevelItemCount())
            .arg(filed);
    }
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor white(0xFF, 0xFF, 0xFF);
    for (int row = 0; row < filed; ++row) {
        const TMoveRecord& record = form.History()[static_cast<size_t>(row) + 1];
        const QTreeWidgetItem* item = form.lvRep->topLevelItem(row);
        const QString text = QStringLiteral("%1-%2-%3")
                                 .arg(record.StartNumber)
                                 .arg(record.LastNumber)
                                 .arg(record.Captured);
        // Filed at MoveTop row + 1, so numbered from that.
        const QString caption =
            record.Player == 1 ? QStringLiteral("%1:").arg((row + 1) / 2 + 1) : QString();
        // Column 0 is the caption, column 1 the move. Row 2 filed by player 1 gives 3 / 2 + 1 = 2,
        // so "2:"; the other player's rows must have an empty caption.
        if (item->text(1) != text || item->text(0) != caption) {
            // The four strings go in through one arg call, so a percent sign in a cell's text is
            // not taken for a place marker.
            return QStringLiteral("row %1 shows \"%2\" \"%3\" for the record \"%4\" \"%5\"")
                .arg(row)
                .arg(item->text(0), item->text(1), caption, text);
        }
        // Rows count from 0: the first is white, the second silver.
        const QColor background = row % 2 == 1 ? silver : white;
        if (item->background(0).color() != background ||
            item->background(1).color() != background) {
            return QStringLiteral("row %1 has the wrong background").arg(row);
        }
    }
    return {};
}

// The order matters: a negative count is reported by the first check and never reaches the drawing
// of a reference picture.
QString CheckWindow(const TForm1& form, TReferencePictures& references) {
    QString problem = CheckBallTotal(*form.Board);
    if (problem.isEmpty()) {
        problem = CheckViewsShowPosition(*form.Board, references);
    }
    if (problem.isEmpty()) {
        problem = CheckMoveList(form);
    }
    return problem;
}
