// Drawing a view's artwork with its first balls by copying, not ball by ball.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <functional>

#include "bitmap.h"

class TImageControl;

// The key colour of the ball's picture (BALL24): the pure white around the
// ball is transparent.
constexpr QRgb kBallKeyColour = 0xffffffu;

// The balls of a cell or a base always lie at the same places and are
// drawn in the same order, in two groups of lines (rows or columns) 24
// pixels apart. A later line only overlaps the lines before it, and no
// ball reaches back across the leading edge of its own line. So the
// picture of any count is, before the edge of its first unfinished line,
// exactly the picture with every ball, and after that edge exactly the
// picture with fewer balls. Two pictures made once (the artwork with the
// first group, and with every ball) therefore give any count with one copy
// of the picture and at most a line's worth of balls drawn by hand: the
// very same pixels as drawing every ball.
class TBallStock {
public:
    struct TLayout {
        Qt::Orientation lines;  // Qt::Horizontal: lines are rows, split along y
        int firstGroupBalls;    // balls in the first group
        int firstGroupLine;     // balls per line of the first group
        int firstGroupEdge;     // leading edge of the first group's first line
        int secondGroupLine;    // balls per line of the second group
        int secondGroupEdge;    // leading edge of the second group's first line
        int maxBalls;           // balls drawn at most
        QSize size;             // the picture, in logical pixels
    };

    TBallStock(TLayout layout, std::function<QPoint(int)> place);

    // Draws `artwork` with balls 1..shown (at most maxBalls) onto the view.
    // False, with nothing drawn, where copies could not give the exact
    // pixels (a picture ratio other than 1 or 2).
    bool Draw(TImageControl& view, const TBitmap& artwork, const TMaskedImage& ball, int32_t shown);

    // The artwork changed: the made pictures are made again when next needed.
    void Forget() { ratio_ = 0; }

private:
    void Make(const TBitmap& artwork, const TMaskedImage& ball, qreal ratio);
    void CopyParts(TImageControl& view, const QImage& before, const QImage& after, int edge) const;

    TLayout layout_;
    std::function<QPoint(int)> place_;
    QImage firstGroup_;  // the artwork with the first group of balls
    QImage allBalls_;    // the artwork with every ball
    qreal ratio_ = 0;    // the ratio the pictures were made for; 0 = none
};
