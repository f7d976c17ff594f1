#include "base_view.h"

#include <algorithm>

namespace {

constexpr int kPairedBalls = 52;

QPoint BaseBallPlace(int k) {
    if (k <= kPairedBalls) {
        // Columns of two along the middle of the trough, odd balls below.
        return QPoint(24 + 24 * ((k + 1) / 2), k % 2 == 1 ? 36 : 12);
    }
    // Then columns of three between the pairs' columns, each laid middle,
    // bottom, top: 25 columns from the middle of the first pair's to the
    // middle of the last one's, so no ball lies on the trough's rim, and
    // every ball's middle stays clear of every other ball.
    const int j = k - kPairedBalls;
    static constexpr int kRowY[3] = {0, 24, 48};  // by j mod 3
    return QPoint(60 + 24 * ((j - 1) / 3), kRowY[j % 3]);
}

}  // namespace

TBaseCell::TBaseCell(QWidget* owner)
    : TImageControl(owner),
      ballImages_(QStringLiteral("BALL24"), kBallKeyColour),
      background_(QStringLiteral("BASE")),
      stock_({Qt::Vertical, kPairedBalls, 2, 48, 3, 60, kMaxBallsDrawn, QSize(kWidth, kHeight)},
             BaseBallPlace) {
    SetDrawingSize(QSize(kWidth, kHeight));
}

void TBaseCell::SetCount(int32_t count) {
    const Batch redraw(*this);
    count_ = count;
    const int32_t shown = std::min(count, static_cast<int32_t>(kMaxBallsDrawn));
    if (!stock_.Draw(*this, background_, ballImages_, shown)) {
        DrawBitmap(0, 0, background_);
        DrawBalls(shown);
    }
    const QString text = QString::number(count_);
    const QSize extent = TextExtent(text);
    const int x = 18 - extent.width() / 2;
    const int y = 36 - extent.height() / 2;
    // Black first, then white one pixel up and left: white digits with a
    // shadow to the lower right.
    DrawText(x, y, text, Qt::black);
    DrawText(x - 1, y - 1, text, Qt::white);
}

void TBaseCell::Redraw() {
    SetCount(count_);
}

void TBaseCell::DrawBalls(int32_t count) {
    for (int k = 1; k <= count; ++k) {
        const QPoint place = BaseBallPlace(k);
        DrawMasked(place.x(), place.y(), ballImages_);
    }
}
