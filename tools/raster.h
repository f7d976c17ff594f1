// Per-pixel drawing with supersampling: the shapes of the artwork (sphere,
// bevelled walls) are described as a colour at any point, and each pixel gets
// the average over a regular grid of samples. Exact, antialiased and
// independent of any paint engine, so the output is the same on every run.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

namespace art {

// The colour at a point in pixel coordinates, or nothing where the shape
// does not cover the point. A translucent colour covers the point partly.
using Shader = std::function<std::optional<QColor>(double x, double y)>;

// The averaged colour of the covered samples and the covered fraction.
struct PixelSample {
    QColor colour;
    double coverage = 0.0;
};

// Samples one pixel on a grid of grid x grid points.
PixelSample SamplePixel(const Shader& shader, int px, int py, int grid);

// `above` laid over `below` with the given coverage (source-over, so a
// transparent `below` takes on the coverage as its opacity).
QColor Over(const QColor& below, const QColor& above, double coverage);

// Paints `area` of `image`: each pixel covered by the shader gets the
// shader's colour laid over what is there, in proportion to its coverage.
void Rasterise(QImage& image, const QRect& area, const Shader& shader, int grid);

QColor Mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a

}  // namespace art
