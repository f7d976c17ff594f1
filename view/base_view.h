// The picture of one player's base: its balls and their number.
#pragma once

#include <cstdint>

#include "ball_stock.h"
#include "bitmap.h"
#include "image_control.h"

// 684 x 72 pixels at scale 1: a count box at the left end and a long trough. Every
// SetCount redraws the whole picture. Clicks on it mean nothing.
// The balls are copied from pictures made once (see TBallStock).
class TBaseCell : public TImageControl {
    Q_OBJECT
public:
    static constexpr int kWidth = 684;
    static constexpr int kHeight = 72;
    static constexpr int kMaxBallsDrawn = 127;  // the rest only counted

    explicit TBaseCell(QWidget* owner);

    // Remembers the count and redraws artwork, balls and the count label.
    void SetCount(int32_t count);

protected:
    void Redraw() override;

private:
    void DrawBalls(int32_t count);

    TMaskedImage ballImages_;
    int32_t count_ = 0;
    TBitmap background_;
    TBallStock stock_;
};
