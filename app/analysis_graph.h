// The evaluation graph of an analysed game: the score after every move,
// from the lower row's side, the mistakes marked on it, and the position
// shown on the board as a line across. A click reviews the position under
// the pointer. A painted widget below the move list, with its axes: the
// score in balls at the left, the move numbers along the bottom, and each
// mistake marked on the line and under it on the axis.
#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "analysis.h"

class QPainter;

class TAnalysisGraph : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysisGraph(QWidget* parent);

    // `scores[k]`: the score after k moves (0 the start), in hundredths of
    // a ball for player 1; `marks[k - 1]`: the mark of move k.
    void SetGame(std::vector<int32_t> scores, std::vector<EMoveMark> marks);
    // The number of moves of the position shown, -1 for none of them.
    void SetCurrent(int32_t moves);
    int32_t Current() const { return current_; }
    int32_t Points() const { return static_cast<int32_t>(scores_.size()); }

    // Called with the number of moves of the position clicked.
    std::function<void(int32_t moves)> OnClick;

    // Where the point of the position after `moves` moves lies, and the
    // moves of the position under the horizontal place `x`.
    QPoint PointOf(int32_t moves) const;
    int32_t MovesAt(int x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The part inside the axes.
    QRect PlotRect() const;
    int YOf(int32_t score) const;
    // Moves between two numbered ticks, so that the numbers do not touch.
    int32_t TickStep() const;
    void PaintAxes(QPainter& painter) const;
    void PaintMarks(QPainter& painter) const;

    std::vector<int32_t> scores_;
    std::vector<EMoveMark> marks_;
    int32_t current_ = -1;
    int32_t range_ = 1000;  // hundredths of a ball from the middle to the edge
};
