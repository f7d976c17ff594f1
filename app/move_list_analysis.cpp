// The move list of an analysed game: marks and scores beside the moves.
#include <QBrush>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <algorithm>

#include "analysis_labels.h"
#include "game.h"
#include "game_analysis.h"
#include "language.h"
#include "move_list.h"
#include "table_verdict.h"

namespace {

QColor MarkTextColour(EMoveMark mark) {
    switch (mark) {
        case EMoveMark::Blunder:
            return QColor(0xC0, 0x00, 0x00);
        case EMoveMark::Mistake:
            return QColor(0xD0, 0x60, 0x00);
        default:
            return QColor(0x80, 0x68, 0x00);
    }
}

}  // namespace

// Four columns in the width of two: each of the first three as wide as
// its texts need, the scores in what is left, written a point smaller:
// whole balls, "+43" at most while the game goes on.
void TMoveList::FitAnalysisColumns(int visible) {
    const QFontMetrics metrics = fontMetrics();
    int numbers = 0;
    int moves = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        numbers = std::max(numbers, metrics.horizontalAdvance(topLevelItem(i)->text(0)));
        moves = std::max(moves, metrics.horizontalAdvance(topLevelItem(i)->text(1)));
    }
    const int caption = numbers + 2 * margin_;
    const int text = moves + 2 * margin_;
    const int mark = metrics.horizontalAdvance(QStringLiteral("??")) + 2 * margin_;
    setColumnWidth(0, caption);
    setColumnWidth(1, text);
    setColumnWidth(2, mark);
    setColumnWidth(3, std::max(visible - caption - text - mark, 0));
}

void TMoveList::ShowAnalysis(const TGame& game, const TAnalysedGame* analysed) {
    const int32_t count = analysed == nullptr ? 0 : AnalysedMoveCount(game, *analysed);
    const int columns = count > 0 ? 4 : 2;
    const QSignalBlocker quiet(this);
    if (columnCount() != columns) {
        setColumnCount(columns);
        // Four columns fill the list's width only without a scroll bar: the
        // wheel, the keys, the selection and the graph below still move it.
        setVerticalScrollBarPolicy(count > 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        for (int i = 0; i < topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = topLevelItem(i);
            ColourRow(row);
            if (count == 0) {
                row->setToolTip(1, QString());
            }
        }
        FitColumns();
    }
    if (count == 0) {
        return;
    }
    FitColumns();  // the move numbers may have grown
    QFont scoreFont = font();
    scoreFont.setPointSize(std::max(scoreFont.pointSize() - 1, 1));
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        QString mark;
        QString score;
        QString tip;
        if (i < count) {
            const TMoveAnalysis& move = analysed->Analysis.Moves[static_cast<size_t>(i)];
            const TMoveRecord& filed = game.History()[static_cast<size_t>(i) + 1];
            mark = QString::fromLatin1(MarkText(move.Mark));
            score = BallsLabel(ForPlayerOne(move.After, filed.Player));
            tip = MoveAnalysisLabel(move, filed.Balls > 0 ? filed.StartNumber : 0);
            // Where the endgame tables hold the position, they say how it ends.
            const auto& tables = analysed->Analysis.Tables;
            if (static_cast<size_t>(i) < tables.size() && tables[static_cast<size_t>(i)]) {
                tip +=
                    QLatin1Char('\n') + Translated(TableVerdict(*tables[static_cast<size_t>(i)]));
            }
            row->setForeground(2, MarkTextColour(move.Mark));
        }
        row->setText(2, mark);
        row->setTextAlignment(2, Qt::AlignCenter);
        row->setText(3, score);
        row->setFont(3, scoreFont);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        for (int column = 1; column < columns; ++column) {
            row->setToolTip(column, tip);
        }
    }
}
