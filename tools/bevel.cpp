#include "bevel.h"

#include <algorithm>
#include <cmath>

#include "art_palette.h"
#include "raster.h"

namespace art {

WallColours WellColours() {
    return {kWallTop, kWallLeft, kWallRight, kWallBottom, kFloor};
}

WallColours BoxColours() {
    return {kBoxShadow, kBoxShadow, kBoxLight, kBoxLight, kBoxInset};
}

namespace {

// A wall's colour at depth t (0 at the rim, 1 where it meets the floor): the
// rim catches a little light, the crease at the floor a little shadow.
QColor WallShade(const QColor& wall, double t, bool deep) {
    if (!deep)
        return wall;
    const QColor rim = wall.lighter(112);
    const QColor crease = wall.darker(112);
    if (t < 0.5)
        return Mix(rim, wall, t / 0.5);
    return Mix(wall, crease, (t - 0.5) / 0.5);
}

}  // namespace

void DrawSunken(QImage& image, const QRect& area, int wall, const WallColours& colours, int scale) {
    const double x0 = area.left() * scale;
    const double y0 = area.top() * scale;
    const double x1 = (area.right() + 1) * scale;
    const double y1 = (area.bottom() + 1) * scale;
    const double w = wall * scale;
    const bool deep = wall > 2;
    auto shader = [=](double x, double y) -> std::optional<QColor> {
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
            return std::nullopt;
        const double left = x - x0, right = x1 - x, top = y - y0, bottom = y1 - y;
        const double nearest = std::min({left, right, top, bottom});
        if (nearest >= w)
            return colours.floor;
        const double t = nearest / w;
        if (nearest == top)
            return WallShade(colours.top, t, deep);
        if (nearest == left)
            return WallShade(colours.left, t, deep);
        if (nearest == bottom)
            return WallShade(colours.bottom, t, deep);
        return WallShade(colours.right, t, deep);
    };
    const QRect device(area.left() * scale, area.top() * scale, area.width() * scale,
                       area.height() * scale);
    Rasterise(image, device, shader, 8);
}

}  // namespace art
