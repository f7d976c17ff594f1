// The picture of one cell: its balls, its number and its count.
#pragma once

#include <cstdint>

#include "ball_stock.h"
#include "bitmap.h"
#include "image_control.h"

// 76 x 180 pixels at scale 1. Side 1 (the lower row) has the count box at the top and
// the number at the bottom; any other side has them the other way round,
// so the count always faces the middle of the board. Every operation draws
// into the retained picture at once; the artwork for a new side appears
// with the next SetCount or SetTuz.
class TCell : public TImageControl {
    Q_OBJECT
public:
    static constexpr int kWidth = 76;
    static constexpr int kHeight = 180;
    static constexpr int kMaxBallsShown = 28;

    explicit TCell(QWidget* owner);

    // Remembers the count and redraws artwork, balls and labels; while the
    // tuz mark is shown, only the labels are redrawn.
    void SetCount(int32_t count);
    // Remembers the number and draws both labels over the current picture.
    void SetNumber(int32_t number);
    // Remembers the side and takes its artwork; draws nothing.
    void SetSide(int32_t side);
    // Draws the cell as a cell of `side` looks (the count towards the
    // middle of the board), whoever's it is: a board turned round shows
    // each row where the other one lies. Redraws at once.
    void SetFacing(int32_t side);
    // Shows the tuz mark over everything, or the remembered balls again.
    void SetTuz(bool shown);

    int32_t Number() const { return number_; }
    int32_t Side() const { return side_; }

protected:
    void Redraw() override;
    // A new language brings the artwork with its words (SetArtworkLanguage).
    void changeEvent(QEvent* event) override;

private:
    void TakeArtwork(int32_t side);
    void DrawBalls(int32_t count);
    void DrawCentredText(QPoint centre, const QString& text, const QColor& colour, QPoint offset);

    TMaskedImage ballImages_;
    TBitmap background_;
    TBitmap tuzPicture_;
    TBallStock stock_;  // the balls, copied from pictures made once
    int32_t count_ = 0;
    int32_t number_ = 0;
    int32_t side_ = 1;
    int32_t facing_ = 1;  // the side whose artwork and label places it has
    bool tuzShown_ = false;
};
