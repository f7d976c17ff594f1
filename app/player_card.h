// A player's card in the side panel beside his row: his name, the balls in
// his base, his tuz, his clock, and a mark while it is his turn.
//
// Compact (at the window's first size) the card keeps to two lines, so
// the move list keeps most of the narrow column: the name, then the clock
// on a clock or else the base and the tuz. Larger, it shows the name, the
// base and the tuz, and the clock below them in large figures.
#pragma once

#include <QFont>
#include <QFrame>
#include <QString>
#include <cstdint>

class QLabel;

// What a card shows of its player.
struct TPlayerCardState {
    QString Name;
    int32_t Base = 0;
    int32_t Tuz = 0;      // the claimed cell's number, 0 while he has none
    bool ToMove = false;  // his turn, in a game that goes on
};

class TPlayerCard : public QFrame {
    Q_OBJECT
public:
    TPlayerCard(int32_t player, QWidget* parent);

    int32_t Player() const { return player_; }
    // Shows `state`; the texts are made anew only where they changed.
    void Show(const TPlayerCardState& state);
    const TPlayerCardState& Shown() const { return state_; }
    // The clock: its time, and whether it runs or the flag has fallen.
    void ShowClock(const QString& time, bool running, bool fallen);
    // The form of the card, and the height it takes in that form.
    void SetShape(bool compact, bool clock);
    int ShapeHeight() const;

    // The label of each part, for tests and screen readers.
    const QLabel* NameLabel() const { return name_; }
    const QLabel* CountsLabel() const { return counts_; }
    const QLabel* ClockLabel() const { return clock_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceParts();
    void ShowName();
    void ShowCounts();
    int LineHeight(const QLabel* label) const;

    int32_t player_;
    TPlayerCardState state_;
    bool compact_ = true;
    bool clockShown_ = false;
    QFont smallName_;  // the name's and the clock's fonts when compact
    QFont smallClock_;
    QLabel* name_ = nullptr;  // children of the card
    QLabel* counts_ = nullptr;
    QLabel* clock_ = nullptr;
};
