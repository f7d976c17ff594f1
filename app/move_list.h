// The list of moves beside the board: a row for every filed move of the
// game, white and silver by turns, player 1's rows numbered.
#pragma once

#include <QTreeWidget>
#include <cstdint>

class TGame;
struct TAnalysedGame;

class TMoveList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TMoveList(QWidget* parent);

    // Brings the rows in line with the game's filed moves, those from move
    // `first` on (counted from 1) shown afresh; scrolls to a new last row.
    // Says nothing of it to the selection's listeners.
    void ShowMoves(const TGame& game, int32_t first);

    // Shows the analysis of the moves it judges (AnalysedMoveCount) beside
    // them: a column of marks and a column of the scores after each move,
    // for player 1, with the analysis in each row's tool tip. With nothing
    // to show, the list has its two columns only, as for any game.
    void ShowAnalysis(const TGame& game, const TAnalysedGame* analysed);
    bool ShowsAnalysis() const { return columnCount() > 2; }

    // Rows are white and silver by their index. Rows come and go only at
    // the end of the list, so a row's index, and with it its colour, never
    // changes.
    static void ColourRow(QTreeWidgetItem* row);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void AppendRow(int32_t move, int32_t player, const QString& text);
    void FitColumns();
    void FitAnalysisColumns(int visible);

    int margin_ = 0;  // an item's text inset on either side
    int captionWidth_ = 0;
};
