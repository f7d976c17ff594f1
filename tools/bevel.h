// Sunken rectangles with mitred, bevelled walls: the wells of the cells, the
// trough of a base and the small boxes behind the count labels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace art {

struct WallColours {
    QColor top, left, right, bottom, floor;
};

// The colours of a deep well and of a small inset box, both lit from the
// upper left.
WallColours WellColours();
WallColours BoxColours();

// Draws a sunken rectangle. `area` is given in 1x pixels, edges inclusive,
// and `wall` is the width of the walls in 1x pixels; both are multiplied by
// `scale`. The walls meet in antialiased mitres at the corners.
void DrawSunken(QImage& image, const QRect& area, int wall, const WallColours& colours, int scale);

}  // namespace art
