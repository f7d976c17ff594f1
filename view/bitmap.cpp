#include "bitmap.h"

#include <QtMath>
#include <utility>

namespace {

// The artwork's file at each scale: 1x and 2x as 24-bit bitmaps, the larger
// ones as PNG, which keeps them small.
QString ArtworkPath(const QString& name, int scale) {
    switch (scale) {
        case 1:
            return QStringLiteral(":/art/%1.bmp").arg(name);
        case 2:
            return QStringLiteral(":/art/%1@2x.bmp").arg(name);
        default:
            return QStringLiteral(":/art/%1@%2x.png").arg(name).arg(scale);
    }
}

// The scale of the artwork a picture of `ratio` is made from: its own, or
// the next larger one, so that resampling shrinks the artwork.
int SourceScale(qreal ratio) {
    for (int scale = 1; scale < TBitmap::kLargestScale; ++scale) {
        if (ratio <= scale) {
            return scale;
        }
    }
    return TBitmap::kLargestScale;
}

bool IsArtworkScale(qreal ratio) {
    return ratio == SourceScale(ratio);
}

// `source` smoothly resampled so that each of its logical pixels covers
// `ratio` pixels, rounded up as a picture of that ratio is.
QImage Resampled(const QImage& source, qreal ratio) {
    if (source.isNull() || source.devicePixelRatio() == ratio) {
        return source;
    }
    const QSizeF logical = QSizeF(source.size()) / source.devicePixelRatio();
    const QSize pixels(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    QImage image = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

QString& ArtworkLanguage() {
    static QString language;
    return language;
}

// The artwork at `scale`, or where that is missing the largest smaller
// one; it carries the ratio it was drawn for.
QImage LoadNamed(const QString& name, int scale) {
    for (int s = scale; s >= 1; --s) {
        QImage image(ArtworkPath(name, s));
        if (!image.isNull()) {
            image.setDevicePixelRatio(s);
            return image;
        }
    }
    return QImage();
}

QImage LoadResource(const QString& name, int scale) {
    if (name.isEmpty()) {
        return QImage();
    }
    if (!ArtworkLanguage().isEmpty()) {
        QImage own = LoadNamed(name + QLatin1Char('_') + ArtworkLanguage(), scale);
        if (!own.isNull()) {
            return own;
        }
    }
    return LoadNamed(name, scale);
}

// Every pixel of exactly the key colour becomes fully transparent; the
// rest stays opaque, so drawing copies those pixels unchanged.
QImage KeyedOut(const QImage& source, QRgb key) {
    if (source.isNull()) {
        return source;
    }
    QImage masked = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = qRgb(qRed(key), qGreen(key), qBlue(key));
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            line[x] = (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == keyRgb)
                          ? qRgba(0, 0, 0, 0)
                          : (line[x] | 0xff000000u);
        }
    }
    masked.setDevicePixelRatio(source.devicePixelRatio());
    return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture for `ratio` made from the artwork of its source scale, kept
// in `resampled` for the last ratio asked for.
template <class Artwork>
const QImage& ResampledFor(qreal ratio, QImage& resampled, Artwork&& artwork) {
    if (resampled.isNull() || resampled.devicePixelRatio() != ratio) {
        resampled = Resampled(artwork(SourceScale(ratio)), ratio);
    }
    return resampled;
}

}  // namespace

void SetArtworkLanguage(const QString& language) {
    ArtworkLanguage() = language;
}

TBitmap::TBitmap(QString name) : name_(std::move(name)) {}

const QImage& TBitmap::ForRatio(qreal ratio) const {
    const auto drawn = [this](int scale) -> const QImage& {
        QImage& cached = drawn_[scale - 1];
        if (cached.isNull()) {
            cached = LoadResource(name_, scale);
        }
        return cached;
    };
    const QImage& own = drawn(SourceScale(ratio));
    // A missing file's smaller stand-in is resampled too.
    if (IsArtworkScale(ratio) && (own.isNull() || own.devicePixelRatio() == ratio)) {
        return own;
    }
    return ResampledFor(ratio, resampled_, drawn);
}

TMaskedImage::TMaskedImage(QString name, QRgb key) : source_(std::move(name)), key_(key) {}

const QImage& TMaskedImage::ForRatio(qreal ratio) const {
    // Keyed out first, so the resampled edge fades into transparency rather
    // than into the key colour.
    const auto keyed = [this](int scale) -> const QImage& {
        QImage& cached = keyed_[scale - 1];
        if (cached.isNull()) {
            cached = KeyedOut(source_.ForRatio(scale), key_);
        }
        return cached;
    };
    if (IsArtworkScale(ratio)) {
        return keyed(SourceScale(ratio));
    }
    return ResampledFor(ratio, resampled_, keyed);
}
