#include "ball_art.h"

#include <algorithm>
#include <cmath>

#include "art_palette.h"
#include "raster.h"

namespace art {

namespace {

struct Vec {
    double x, y, z;
};

double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Normalised(const Vec& v) {
    const double n = std::sqrt(Dot(v, v));
    return {v.x / n, v.y / n, v.z / n};
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Light from the upper left and in front; the viewer straight in front.
const Vec kLight = Normalised({-0.55, -0.7, 1.0});
const Vec kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});
// The blue of the board, thrown back onto the lower right of the ball.
const Vec kBounce = Normalised({0.6, 0.7, 0.25});

constexpr double kAmbient = 0.22;

// The colour of the sphere where its surface normal is n. Scaled so that the
// point facing the viewer has exactly the body colour.
QColor SphereColour(const Vec& n) {
    const double diffuse = std::max(0.0, Dot(n, kLight));
    const double gain =
        (kAmbient + (1 - kAmbient) * diffuse) / (kAmbient + (1 - kAmbient) * kLight.z);
    double r = kBallBody.redF() * gain;
    double g = kBallBody.greenF() * gain;
    double b = kBallBody.blueF() * gain;

    const double bounce = std::pow(std::max(0.0, Dot(n, kBounce)), 3.0) * 0.22;
    r += 0.10 * bounce;
    g += 0.20 * bounce;
    b += 0.55 * bounce;

    // A soft highlight, kept away from the centre of the ball.
    const double highlight = SmoothStep(0.972, 0.998, Dot(n, kHalfway)) * 0.85;
    r += (1.00 - r) * highlight;
    g += (0.86 - g) * highlight;
    b += (0.86 - b) * highlight;
    return QColor::fromRgbF(float(std::clamp(r, 0.0, 1.0)), float(std::clamp(g, 0.0, 1.0)),
                            float(std::clamp(b, 0.0, 1.0)));
}

// The edge pixels blend towards this: a deep blue between the wells' walls.
const QColor kEdgeBlend{0x1E, 0x38, 0x78};

}  // namespace

Shader SphereShader(double cx, double cy, double radius) {
    return [=](double x, double y) -> std::optional<QColor> {
        const double nx = (x - cx) / radius;
        const double ny = (y - cy) / radius;
        const double rr = nx * nx + ny * ny;
        if (rr >= 1.0)
            return std::nullopt;
        return SphereColour({nx, ny, std::sqrt(1.0 - rr)});
    };
}

QImage DrawBall(int scale) {
    const int size = 24 * scale;
    const double radius = size / 2.0;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kTransparentKey);
    const Shader shader = SphereShader(radius, radius, radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const PixelSample s = SamplePixel(shader, x, y, 8);
            // A sliver of a pixel would show as a stray dot: leave it keyed out.
            if (s.coverage < 1.0 / 16)
                continue;
            QColor c = Mix(kEdgeBlend, s.colour, s.coverage);
            if (c == kTransparentKey)
                c.setBlue(0xFE);  // never keyed out inside the ball
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

}  // namespace art
