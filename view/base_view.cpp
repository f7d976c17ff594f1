#include "base_view.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr QRgb kBallKey = 0xffffffu;  // pure white around the ball is transparent
constexpr int kPairedBalls = 52;
constexpr int kBallSize = 24;  // a ball's width, and the step between columns

QPoint BallPlace(int k) {
    if (k <= kPairedBalls) {
        // Columns of two along the middle of the trough, odd balls below.
        return QPoint(24 + 24 * ((k + 1) / 2), k % 2 == 1 ? 36 : 12);
    }
    // Then columns of three from the left end, each laid middle, bottom, top.
    // The last column (balls 134..136) falls just beyond the right edge.
    const int j = k - kPairedBalls;
    static constexpr int kRowY[3] = {0, 24, 48};  // by j mod 3
    return QPoint(36 + 24 * ((j - 1) / 3), kRowY[j % 3]);
}

}  // namespace

TBaseCell::TBaseCell(QWidget* owner)
    : TImageControl(owner),
      ballImages_(QStringLiteral("BALL24"), kBallKey),
      background_(QStringLiteral("BASE")) {
    setFixedSize(kWidth, kHeight);
}

void TBaseCell::SetCount(int32_t count) {
    const Batch redraw(*this);
    count_ = count;
    const int32_t shown = std::clamp(count, 0, static_cast<int32_t>(kMaxBallsDrawn));
    if (!CopyBalls(shown)) {
        DrawBitmap(0, 0, background_);
        DrawBalls(1, shown);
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

void TBaseCell::DrawBalls(int32_t from, int32_t to) {
    for (int k = from; k <= to; ++k) {
        const QPoint place = BallPlace(k);
        DrawMasked(place.x(), place.y(), ballImages_);
    }
}

bool TBaseCell::CopyBalls(int32_t shown) {
    const qreal ratio = PictureRatio();
    if (ratio != 1.0 && ratio != 2.0) {
        return false;  // scaled artwork may smear across the copied edges
    }
    if (stockRatio_ != ratio) {
        MakeStock(ratio);
    }
    // No ball crosses the left edge of its column, and a column only
    // overlaps the ones before it, so everything left of the first missing
    // column is exactly as in the picture with more balls, and everything
    // right of it exactly as in the picture with fewer.
    if (shown <= kPairedBalls) {
        const int pairedEdge = BallPlace(1).x() + kBallSize * (shown / 2);
        CopyImageParts(pairedStock_, background_.ForRatio(ratio), pairedEdge);
        DrawBalls(2 * (shown / 2) + 1, shown);
        return true;
    }
    const int32_t columns = (shown - kPairedBalls) / 3;
    const int fullEdge = BallPlace(kPairedBalls + 1).x() + kBallSize * columns;
    CopyImageParts(fullStock_, pairedStock_, fullEdge);
    DrawBalls(kPairedBalls + 3 * columns + 1, shown);
    return true;
}

// The picture left of `edge` from `left`, the rest from `right`.
void TBaseCell::CopyImageParts(const QImage& left, const QImage& right, int edge) {
    edge = std::clamp(edge, 0, static_cast<int>(kWidth));
    if (edge > 0) {
        CopyImagePart(left, QRect(0, 0, edge, kHeight));
    }
    if (edge < kWidth) {
        CopyImagePart(right, QRect(edge, 0, kWidth - edge, kHeight));
    }
}

void TBaseCell::MakeStock(qreal ratio) {
    const auto drawn = [&](int32_t balls) {
        QImage picture(qCeil(kWidth * ratio), qCeil(kHeight * ratio), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0), background_.ForRatio(ratio));
        const QImage& ball = ballImages_.ForRatio(ratio);
        for (int k = 1; k <= balls; ++k) {
            painter.drawImage(BallPlace(k), ball);
        }
        return picture;
    };
    pairedStock_ = drawn(kPairedBalls);
    fullStock_ = drawn(kMaxBallsDrawn);
    stockRatio_ = ratio;
}
