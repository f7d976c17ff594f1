#include "cell_view.h"

#include <QEvent>
#include <algorithm>

namespace {

const QColor kNumberColour(0xc0, 0xc0, 0xc0);

QString CellArtwork(int32_t side) {
    return side == 1 ? QStringLiteral("CELL1") : QStringLiteral("CELL2");
}

QString TuzArtwork(int32_t side) {
    return side == 1 ? QStringLiteral("TUZ1") : QStringLiteral("TUZ2");
}

QPoint CellBallPlace(int k) {
    if (k <= 10) {
        // Two columns of five, odd balls on the right, pairs side by side.
        return QPoint(k % 2 == 1 ? 38 : 14, 6 + 24 * ((k + 1) / 2));
    }
    // Then rows of three over the whole well, each laid middle, right, left.
    const int j = k - 10;
    static constexpr int kColumnX[3] = {2, 26, 50};  // by j mod 3
    return QPoint(kColumnX[j % 3], 18 + 24 * ((j - 1) / 3));
}

QPoint CountLabelCentre(int32_t side) {
    return side == 1 ? QPoint(38, 9) : QPoint(38, 171);
}

QPoint NumberLabelCentre(int32_t side) {
    return side == 1 ? QPoint(38, 171) : QPoint(38, 9);
}

}  // namespace

TCell::TCell(QWidget* owner)
    : TImageControl(owner),
      ballImages_(QStringLiteral("BALL24"), kBallKeyColour),
      background_(CellArtwork(1)),
      tuzPicture_(TuzArtwork(1)),
      stock_({Qt::Horizontal, 10, 2, 30, 3, 18, kMaxBallsShown, QSize(kWidth, kHeight)},
             CellBallPlace) {
    SetDrawingSize(QSize(kWidth, kHeight));
}

void TCell::SetCount(int32_t count) {
    const Batch redraw(*this);
    count_ = count;
    if (!tuzShown_ && !stock_.Draw(*this, background_, ballImages_, count)) {
        DrawBitmap(0, 0, background_);
        DrawBalls(count);
    }
    SetNumber(number_);
}

void TCell::DrawBalls(int32_t count) {
    const int shown = std::min(count, static_cast<int32_t>(kMaxBallsShown));
    for (int k = 1; k <= shown; ++k) {
        const QPoint place = CellBallPlace(k);
        DrawMasked(place.x(), place.y(), ballImages_);
    }
}

void TCell::SetNumber(int32_t number) {
    const Batch redraw(*this);
    number_ = number;
    DrawCentredText(NumberLabelCentre(facing_), QString::number(number_), kNumberColour,
                    QPoint(0, 0));
    const QString countText = tuzShown_ ? QStringLiteral("0") : QString::number(count_);
    // Black first, then white one pixel up and left: white digits with a
    // shadow to the lower right.
    DrawCentredText(CountLabelCentre(facing_), countText, Qt::black, QPoint(0, 0));
    DrawCentredText(CountLabelCentre(facing_), countText, Qt::white, QPoint(-1, -1));
}

void TCell::DrawCentredText(QPoint centre, const QString& text, const QColor& colour,
                            QPoint offset) {
    const QSize extent = TextExtent(text);
    DrawText(centre.x() - extent.width() / 2 + offset.x(),
             centre.y() - extent.height() / 2 + offset.y(), text, colour);
}

void TCell::SetSide(int32_t side) {
    side_ = side;
    TakeArtwork(side);
}

void TCell::SetFacing(int32_t side) {
    if (side != facing_) {
        TakeArtwork(side);
        RedrawWhole();
    }
}

void TCell::Redraw() {
    SetTuz(tuzShown_);
}

void TCell::TakeArtwork(int32_t side) {
    facing_ = side;
    background_ = TBitmap(CellArtwork(side));
    stock_.Forget();
    tuzPicture_ = TBitmap(TuzArtwork(side));
}

void TCell::SetTuz(bool shown) {
    const Batch redraw(*this);
    tuzShown_ = shown;
    if (shown) {
        DrawBitmap(0, 0, tuzPicture_);
    } else {
        SetCount(count_);
    }
    SetNumber(number_);
}

void TCell::changeEvent(QEvent* event) {
    // Both pictures carry words (the number strip, the tuz's name); a cell
    // not drawn yet takes the new ones when it first is.
    if (event->type() == QEvent::LanguageChange) {
        TakeArtwork(facing_);
        if (!Picture().isNull()) {
            RedrawWhole();
        }
    }
    TImageControl::changeEvent(event);
}
