/*
 * Reads pictures back pixel by pixel and keeps no state between calls. The scans run in device
 * pixels, while ball places and label boxes are given in logical pixels, so a ratio has to link
 * the two. CentredBox says where a label's text box belongs and InkAtOrigin where the ink sits
 * inside such a box, which together give a box to hold against the one ChangedBox finds.
 */
#include "picture_checks.h"

#include <QFontMetrics>
#include <QPainter>

namespace picture_checks {

QImage Artwork(const QString& name) {
    return QImage(QStringLiteral(":/art/%1.bmp").arg(name)).convertToFormat(QImage::Format_RGB32);
}

bool BallAt(const QImage& picture, QPoint place, const QImage& ball, int ratio) {
    // Only four pixels are compared: a ball 24 wide gives half = 12 and offsets 11 and 12. The
    // width serves for the rows too, so the artwork must be square.
    const int half = ball.width() / 2;
    for (int dy = half - 1; dy <= half; ++dy) {
        for (int dx = half - 1; dx <= half; ++dx) {
            const QPoint pixel = place * ratio + QPoint(dx, dy);
            if (!picture.rect().contains(pixel) || picture.pixel(pixel) != ball.pixel(dx, dy)) {
                return false;
            }
        }
    }
    return true;
}

QRect ChangedBox(const QImage& picture, const QImage& background, const QRect& region,
                 const std::function<bool(QRgb)>& match) {
    // Uniting a null box with a pixel gives that pixel, so the first hit needs no special case.
    QRect box;
    const QRect area = region & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != background.pixel(x, y) && match(pixel)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QRect InkAtOrigin(const QFont& font, const QString& text, qreal ratio) {
    const QSize logical(200, 60);
    QImage scratch(logical * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::black);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawText takes the baseline, so moving down by the ascent puts the top of the text at 0.
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), text);
    }
    QRect box;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (scratch.pixel(x, y) != qRgb(0, 0, 0)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QRect CentredBox(const QFont& font, const QString& text, QPoint centre, qreal ratio) {
    // The single pixel is never drawn on; it only lends its ratio to the metrics.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    const QFontMetrics metrics(font, &device);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    return QRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

// The region must lie inside both pictures, as it is not clipped; alpha is ignored.
bool Inverted(const QImage& before, const QImage& after, const QRect& region) {
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb b = before.pixel(x, y);
            const QRgb a = after.pixel(x, y);
            if (qRed(a) != 255 - qRed(b) || qGreen(a) != 255 - qGreen(b) ||
                qBlue(a) != 255 - qBlue(b)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace picture_checks
