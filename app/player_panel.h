// The players' part of the side panel beside the board: a card for each
// row's player, the upper row's at the top and the lower row's at the
// bottom, and under the upper card a line with the game's event, date
// and result. The move list and the graph take what is left between.
//
// With nothing to show (the first size, no clock, no names from a file)
// there are no cards, and the list has the whole column as it always had.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;
class TPlayerCard;

// What the players' part looks like; the window places its parts again
// whenever this changes.
struct TPlayerPanelShape {
    bool Cards = false;   // the cards are shown
    bool Compact = true;  // at the first size or smaller: two lines a card
    bool Clock = false;   // the cards hold the clocks
    bool Line = false;    // the game line is shown
    int32_t Upper = 2;    // the player whose card is at the top
    bool operator==(const TPlayerPanelShape& other) const;
    bool operator!=(const TPlayerPanelShape& other) const { return !(*this == other); }
};

// Cards beside a window larger than its first size, on a clock, or when
// an opened game names its players; the line when it says something.
TPlayerPanelShape PlayerPanelShape(QSize client, QSize firstClient, bool clock, bool named,
                                   bool line, bool turned);

class TPlayerPanel {
public:
    // The cards and the line are made children of `client`.
    explicit TPlayerPanel(QWidget* client);

    TPlayerCard* Card(int32_t player) const { return cards_[player]; }
    const QLabel* GameLine() const { return line_; }
    // The game line's text; its lines are joined into one when compact.
    // False when it was the text shown already.
    bool ShowLine(const QString& text);
    const QString& LineText() const { return lineText_; }

    // Places the cards and the line in `column` as `shape` says; returns
    // the part of the column left for the list and the graph.
    QRect Place(const TPlayerPanelShape& shape, const QRect& column);
    const TPlayerPanelShape& Placed() const { return placed_; }

private:
    void FitLine();

    TPlayerCard* cards_[3] = {};  // by player; [0] unused; children of the client
    QLabel* line_ = nullptr;
    QString lineText_;
    TPlayerPanelShape placed_;
};
