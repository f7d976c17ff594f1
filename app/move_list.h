// The list of moves beside the board: a row for every filed move of the
// game, white and silver by turns, player 1's rows numbered.
#pragma once

#include <QTreeWidget>
#include <cstdint>

class TGame;

class TMoveList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TMoveList(QWidget* parent);

    // Brings the rows in line with the game's filed moves, those from move
    // `first` on (counted from 1) shown afresh; scrolls to a new last row.
    // Says nothing of it to the selection's listeners.
    void ShowMoves(const TGame& game, int32_t first);

    // Rows are white and silver by their index. Rows come and go only at
    // the end of the list, so a row's index, and with it its colour, never
    // changes.
    static void ColourRow(QTreeWidgetItem* row);

    // Gives every row its label again, in the language spoken now.
    void Relabel();

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void AppendRow(int32_t move, int32_t player, const QString& text);
    void FitColumns();

    int captionWidth_ = 0;
};
