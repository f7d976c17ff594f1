// Sunken rectangles with mitred, bevelled walls: the wells of the cells, the
// trough of a base, the small boxes behind the count labels and the well of
// the icon.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

namespace art {

struct WallColours {
    QColor top, left, right, bottom, floor;
};

// The colours of a deep well and of a small inset box, both lit from the
// upper left.
WallColours WellColours();
WallColours BoxColours();

// Draws a sunken rectangle in pixel coordinates. A deep one has walls that
// catch light at the rim and darken into the crease at the floor; the outer
// `lip` pixels of each wall are a crisp edge, dark above and on the left,
// light below and on the right. The walls meet in antialiased mitres.
void DrawSunkenAt(QImage& image, const QRectF& area, double wall, const WallColours& colours,
                  double lip);

// The same for the pictures of the board: `area` in 1x pixels with inclusive
// edges, `wall` in 1x pixels, both multiplied by `scale`.
void DrawSunken(QImage& image, const QRect& area, int wall, const WallColours& colours, int scale);

}  // namespace art
