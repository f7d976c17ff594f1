// The picture of one player's base: its balls and their number.
#pragma once

#include <cstdint>

#include "bitmap.h"
#include "image_control.h"

// 684 x 72 pixels: a count box at the left end and a long trough. Every
// SetCount redraws the whole picture. Clicks on it mean nothing.
//
// The balls of a base always lie at the same places and are drawn in the
// same order, so the picture of any count is the artwork with a prefix of
// them. Two pictures made once hold every prefix that ends on a whole
// column: the artwork with the 52 paired balls, and with all 136. A count
// is copied from them, and only the balls of an unfinished column are
// drawn one by one: the same pixels as drawing every ball, at the cost of
// one copy of the picture.
class TBaseCell : public TImageControl {
    Q_OBJECT
public:
    static constexpr int kWidth = 684;
    static constexpr int kHeight = 72;
    static constexpr int kMaxBallsDrawn = 136;

    explicit TBaseCell(QWidget* owner);

    // Remembers the count and redraws artwork, balls and the count label.
    void SetCount(int32_t count);

private:
    // Artwork and balls 1..shown from the two made pictures; false where
    // they cannot give exact pixels (a screen ratio other than 1 or 2).
    bool CopyBalls(int32_t shown);
    void DrawBalls(int32_t from, int32_t to);
    void CopyImageParts(const QImage& left, const QImage& right, int edge);
    void MakeStock(qreal ratio);

    TMaskedImage ballImages_;
    int32_t count_ = 0;
    TBitmap background_;
    QImage pairedStock_;  // the artwork with balls 1..52, at stockRatio_
    QImage fullStock_;    // the artwork with balls 1..136, at stockRatio_
    qreal stockRatio_ = 0;
};
