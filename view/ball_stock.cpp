#include "ball_stock.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "image_control.h"

namespace {
constexpr int kLineStep = 24;  // a ball's size, and the distance between lines
}  // namespace

TBallStock::TBallStock(TLayout layout, std::function<QPoint(int)> place)
    : layout_(layout), place_(std::move(place)) {}

bool TBallStock::Draw(TImageControl& view, const TBitmap& artwork, const TMaskedImage& ball,
                      int32_t shown) {
    const qreal ratio = view.PictureRatio();
    if (ratio != 1.0 && ratio != 2.0) {
        return false;  // scaled artwork may smear across the copied edges
    }
    if (ratio_ != ratio) {
        Make(artwork, ball, ratio);
    }
    shown = std::clamp(shown, 0, layout_.maxBalls);
    int32_t drawnByCopy = 0;
    if (shown <= layout_.firstGroupBalls) {
        const int lines = shown / layout_.firstGroupLine;
        CopyParts(view, firstGroup_, artwork.ForRatio(ratio),
                  layout_.firstGroupEdge + kLineStep * lines);
        drawnByCopy = lines * layout_.firstGroupLine;
    } else {
        const int lines = (shown - layout_.firstGroupBalls) / layout_.secondGroupLine;
        CopyParts(view, allBalls_, firstGroup_, layout_.secondGroupEdge + kLineStep * lines);
        drawnByCopy = layout_.firstGroupBalls + lines * layout_.secondGroupLine;
    }
    for (int k = drawnByCopy + 1; k <= shown; ++k) {
        const QPoint place = place_(k);
        view.DrawMasked(place.x(), place.y(), ball);
    }
    return true;
}

// The picture before `edge` from `before`, the rest from `after`.
void TBallStock::CopyParts(TImageControl& view, const QImage& before, const QImage& after,
                           int edge) const {
    const QSize size = layout_.size;
    const bool rows = layout_.lines == Qt::Horizontal;
    edge = std::clamp(edge, 0, rows ? size.height() : size.width());
    const QRect first = rows ? QRect(0, 0, size.width(), edge) : QRect(0, 0, edge, size.height());
    const QRect rest = rows ? QRect(0, edge, size.width(), size.height() - edge)
                            : QRect(edge, 0, size.width() - edge, size.height());
    if (!first.isEmpty()) {
        view.CopyImagePart(before, first);
    }
    if (!rest.isEmpty()) {
        view.CopyImagePart(after, rest);
    }
}

void TBallStock::Make(const TBitmap& artwork, const TMaskedImage& ball, qreal ratio) {
    const auto drawn = [&](int balls) {
        QImage picture(qCeil(layout_.size.width() * ratio), qCeil(layout_.size.height() * ratio),
                       QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0), artwork.ForRatio(ratio));
        for (int k = 1; k <= balls; ++k) {
            painter.drawImage(place_(k), ball.ForRatio(ratio));
        }
        return picture;
    };
    firstGroup_ = drawn(layout_.firstGroupBalls);
    allBalls_ = drawn(layout_.maxBalls);
    ratio_ = ratio;
}
