// Reading the views' pictures back: where balls lie and where labels ink.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <functional>

namespace picture_checks {

// A resource bitmap as 32-bit pixels; "@2x" names give the double size.
QImage Artwork(const QString& name);

// True when the centre pixels of a ball placed at `place` (logical pixels)
// are those of the ball artwork, i.e. a ball is drawn there. `ratio` is the
// picture's device pixel ratio and `ball` the artwork drawn at that ratio.
bool BallAt(const QImage& picture, QPoint place, const QImage& ball, int ratio = 1);

// The bounding box of the pixels inside `region` that differ from
// `background` and satisfy `match`. Empty when there are none.
QRect ChangedBox(const QImage& picture, const QImage& background, const QRect& region,
                 const std::function<bool(QRgb)>& match);

// The bounding box of the ink of `text` drawn in `font` with its top-left
// corner at (0, 0), as the painter lays it out on an image of that ratio.
QRect InkAtOrigin(const QFont& font, const QString& text, qreal ratio = 1);

// The text box of a label centred on `centre`: left = cx - floor(w / 2),
// top = cy - floor(h / 2), with w and h measured in `font` on a picture of
// that ratio. In logical pixels.
QRect CentredBox(const QFont& font, const QString& text, QPoint centre, qreal ratio = 1);

// Every pixel of `region` in `after` is `before`'s pixel inverted.
bool Inverted(const QImage& before, const QImage& after, const QRect& region);

}  // namespace picture_checks
