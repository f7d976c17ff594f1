/*
 * Turns a shader into antialiased pixels of an image. For each pixel Rasterise has SamplePixel
 * average the shader over a grid, then lays the result over the existing pixel with Over. Mix
 * stands apart as a plain blend of two colours.
 */
#include "raster.h"

#include <algorithm>

namespace art {

PixelSample SamplePixel(const Shader& shader, int px, int py, int grid) {
    double r = 0, g = 0, b = 0, a = 0;
    int covered = 0;
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            // Samples sit in the middle of their grid squares: for pixel 3 and a grid of 2, at
            // 3.25 and 3.75.
            const double x = px + (i + 0.5) / grid;
            const double y = py + (j + 0.5) / grid;
            const std::optional<QColor> c = shader(x, y);
            if (!c)
                continue;
            r += c->redF();
            g += c->greenF();
            b += c->blueF();
            a += c->alphaF();
            ++covered;
        }
    }
    PixelSample s;
    // A translucent shader covers its samples only partly.
    s.coverage = a / (grid * grid);
    // Dividing by the covered samples alone keeps edges from darkening: one opaque red sample of
    // four gives full red with coverage 0.25.
    if (covered > 0)
        s.colour = QColor::fromRgbF(float(r / covered), float(g / covered), float(b / covered));
    return s;
}

QColor Over(const QColor& below, const QColor& above, double coverage) {
    coverage = std::clamp(coverage, 0.0, 1.0);
    const double a = coverage;
    const double b = below.alphaF() * (1 - a);
    const double alpha = a + b;
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    // Here u is the colour below and v the one above; black over opaque white at 0.5 gives 128.
    auto channel = [&](double u, double v) { return int((v * a + u * b) / alpha * 255 + 0.5); };
    return QColor(channel(below.redF(), above.redF()), channel(below.greenF(), above.greenF()),
                  channel(below.blueF(), above.blueF()), int(alpha * 255 + 0.5));
}

void Rasterise(QImage& image, const QRect& area, const Shader& shader, int grid) {
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const PixelSample s = SamplePixel(shader, x, y, grid);
            if (s.coverage <= 0)
                continue;
            image.setPixelColor(x, y, Over(image.pixelColor(x, y), s.colour, s.coverage));
        }
    }
}

// Alpha is not blended: the result is opaque. From 100 to 200, t = 0.25 gives 125.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int u, int v) { return int(u + (v - u) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

}  // namespace art
