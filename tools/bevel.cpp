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

enum class Side { Top, Left, Bottom, Right };

// A deep wall's colour at depth t (0 at the rim, 1 where it meets the floor):
// the rim catches a little light, the crease at the floor a little shadow.
QColor WallShade(const QColor& wall, double t) {
    const QColor rim = wall.lighter(110);
    const QColor crease = wall.darker(110);
    if (t < 0.5)
        return Mix(rim, wall, t / 0.5);
    return Mix(wall, crease, (t - 0.5) / 0.5);
}

// The sharp edge where the face turns down into the well.
QColor LipShade(const QColor& wall, Side side) {
    const bool lit = side == Side::Bottom || side == Side::Right;
    return lit ? Mix(wall, Qt::white, 0.28) : wall.darker(135);
}

}  // namespace

void DrawSunkenAt(QImage& image, const QRectF& area, double wall, const WallColours& colours,
                  double lip) {
    const bool deep = wall > 4;
    auto shader = [=](double x, double y) -> std::optional<QColor> {
        if (!area.contains(x, y) || x >= area.right() || y >= area.bottom())
            return std::nullopt;
        const double left = x - area.left(), right = area.right() - x;
        const double top = y - area.top(), bottom = area.bottom() - y;
        const double nearest = std::min({left, right, top, bottom});
        if (nearest >= wall)
            return colours.floor;
        Side side = Side::Right;
        QColor base = colours.right;
        if (nearest == top) {
            side = Side::Top;
            base = colours.top;
        } else if (nearest == left) {
            side = Side::Left;
            base = colours.left;
        } else if (nearest == bottom) {
            side = Side::Bottom;
            base = colours.bottom;
        }
        if (nearest < lip)
            return LipShade(base, side);
        return deep ? WallShade(base, nearest / wall) : base;
    };
    const QRect pixels = area.toAlignedRect();
    Rasterise(image, pixels, shader, 8);
}

void DrawSunken(QImage& image, const QRect& area, int wall, const WallColours& colours, int scale) {
    const QRectF device(area.left() * scale, area.top() * scale, area.width() * scale,
                        area.height() * scale);
    // Small boxes are all edge already; deep wells get a one-pixel lip.
    const double lip = wall > 4 ? scale : 0;
    DrawSunkenAt(image, device, wall * scale, colours, lip);
}

}  // namespace art
