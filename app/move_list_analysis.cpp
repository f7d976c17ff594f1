// The move list of an analysed game: marks and scores beside the moves.
#include <QBrush>
#include <QSignalBlocker>

#include "analysis_labels.h"
#include "game.h"
#include "game_analysis.h"
#include "move_list.h"

namespace {

QColor MarkColour(EMoveMark mark) {
    switch (mark) {
        case EMoveMark::Blunder:
            return QColor(0xC0, 0x00, 0x00);
        case EMoveMark::Mistake:
            return QColor(0xD0, 0x60, 0x00);
        default:
            return QColor(0x80, 0x68, 0x00);
    }
}

// From the mover's side to player 1's.
int32_t ForPlayerOne(int32_t score, int32_t mover) {
    return mover == 1 ? score : -score;
}

}  // namespace

void TMoveList::ShowAnalysis(const TGame& game, const TAnalysedGame* analysed) {
    const int32_t count = analysed == nullptr ? 0 : AnalysedMoveCount(game, *analysed);
    const int columns = count > 0 ? 4 : 2;
    const QSignalBlocker quiet(this);
    if (columnCount() != columns) {
        setColumnCount(columns);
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
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        QString mark;
        QString score;
        QString tip;
        if (i < count) {
            const TMoveAnalysis& move = analysed->Analysis.Moves[static_cast<size_t>(i)];
            const TMoveRecord& filed = game.History()[static_cast<size_t>(i) + 1];
            mark = QString::fromLatin1(MarkText(move.Mark));
            score = ScoreLabel(ForPlayerOne(move.After, filed.Player));
            tip = MoveAnalysisLabel(move, filed.Balls > 0 ? filed.StartNumber : 0);
            row->setForeground(2, MarkColour(move.Mark));
        }
        row->setText(2, mark);
        row->setText(3, score);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        for (int column = 1; column < columns; ++column) {
            row->setToolTip(column, tip);
        }
    }
}
