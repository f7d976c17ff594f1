#include "icon_art.h"

#include <algorithm>
#include <cmath>

#include "art_palette.h"
#include "ball_art.h"
#include "bevel.h"
#include "raster.h"

namespace art {

namespace {

// The tile: a rounded square of the face colour, lighter at the top, with a
// darker rim that keeps it apart from any desktop.
Shader TileShader(double size, double radius, double rim) {
    return [=](double x, double y) -> std::optional<QColor> {
        // Distance outside the rounded square (negative inside).
        const double cx = std::clamp(x, radius, size - radius);
        const double cy = std::clamp(y, radius, size - radius);
        const double inside = radius - std::hypot(x - cx, y - cy);
        if (inside <= 0)
            return std::nullopt;
        if (inside < rim)
            return QColor(0x12, 0x2A, 0x66);
        return Mix(kFace.lighter(118), kFace.darker(108), y / size);
    };
}

Shader ShadowShader(double cx, double cy, double radius) {
    return [=](double x, double y) -> std::optional<QColor> {
        const double d = std::hypot(x - cx, y - cy) / radius;
        if (d >= 1.0)
            return std::nullopt;
        QColor shade(0x06, 0x10, 0x30);
        shade.setAlphaF(float(0.55 * (1 - d * d)));
        return shade;
    };
}

struct Ball {
    double x, y;  // centre, as fractions of the size
};

// Three balls in a heap: two below, one on top, resting in the well.
constexpr Ball kHeap[3] = {{0.335, 0.64}, {0.665, 0.64}, {0.5, 0.38}};

// Keeps a small disc symmetric on the pixel grid: an even diameter centred
// on a pixel corner, an odd one on a pixel centre.
double Snap(double centre, double diameter, int size) {
    if (size > 32)
        return centre;
    const double offset = std::fmod(std::round(diameter), 2.0) == 0 ? 0.0 : 0.5;
    return std::floor(centre) + offset;
}

}  // namespace

const std::vector<int>& IconSizes() {
    static const std::vector<int> kSizes{16, 24, 32, 48, 64, 128, 256};
    return kSizes;
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double n = size;
    const double rim = size <= 24 ? 1.0 : n / 32;
    Rasterise(image, image.rect(), TileShader(n, std::max(3.5, n * 0.16), rim), 8);

    const double inset = std::max(2.0, std::round(n * 0.10));
    const double wall = std::max(2.0, std::round(n * 0.15));
    const double lip = size >= 48 ? std::round(n / 48) : 0.0;
    DrawSunkenAt(image, QRectF(inset, inset, n - 2 * inset, n - 2 * inset), wall, WellColours(),
                 lip);

    const double diameter = std::round(n * 0.34);
    const double radius = diameter / 2;
    for (const Ball& b : kHeap) {
        const double x = Snap(b.x * n, diameter, size);
        const double y = Snap(b.y * n, diameter, size);
        if (size >= 32)
            Rasterise(image, image.rect(),
                      ShadowShader(x + radius * 0.25, y + radius * 0.35, radius * 1.1), 8);
        Rasterise(image, image.rect(), SphereShader(x, y, radius), 8);
    }
    return image;
}

}  // namespace art
