#include "bitmap.h"

#include <QtMath>
#include <utility>

namespace {

bool WantsDoubleSize(qreal ratio) {
    return ratio > 1.0;
}

bool NeedsResampling(qreal ratio) {
    return ratio != 1.0 && ratio != 2.0;
}

// `source` (of ratio 1 or 2) smoothly resampled so that each of its logical
// pixels covers `ratio` pixels, rounded up as a picture of that ratio is.
QImage Resampled(const QImage& source, qreal ratio) {
    if (source.isNull()) {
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

QImage LoadNamed(const QString& name, bool doubled) {
    if (doubled) {
        QImage image(QStringLiteral(":/art/%1@2x.bmp").arg(name));
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0);
            return image;
        }
        // Without double-size artwork the normal one is drawn scaled.
    }
    return QImage(QStringLiteral(":/art/%1.bmp").arg(name));
}

QImage LoadResource(const QString& name, bool doubled) {
    if (name.isEmpty()) {
        return QImage();
    }
    if (!ArtworkLanguage().isEmpty()) {
        QImage own = LoadNamed(name + QLatin1Char('_') + ArtworkLanguage(), doubled);
        if (!own.isNull()) {
            return own;
        }
    }
    return LoadNamed(name, doubled);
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

}  // namespace

void SetArtworkLanguage(const QString& language) {
    ArtworkLanguage() = language;
}

TBitmap::TBitmap(QString name) : name_(std::move(name)) {}

const QImage& TBitmap::ForRatio(qreal ratio) const {
    if (NeedsResampling(ratio)) {
        if (resampled_.isNull() || resampled_.devicePixelRatio() != ratio) {
            resampled_ = Resampled(ForRatio(2.0), ratio);
        }
        return resampled_;
    }
    const bool doubled = WantsDoubleSize(ratio);
    QImage& cached = doubled ? doubled_ : normal_;
    if (cached.isNull()) {
        cached = LoadResource(name_, doubled);
    }
    return cached;
}

TMaskedImage::TMaskedImage(QString name, QRgb key) : source_(std::move(name)), key_(key) {}

const QImage& TMaskedImage::ForRatio(qreal ratio) const {
    // Keyed out first, so the resampled edge fades into transparency rather
    // than into the key colour.
    if (NeedsResampling(ratio)) {
        if (resampled_.isNull() || resampled_.devicePixelRatio() != ratio) {
            resampled_ = Resampled(ForRatio(2.0), ratio);
        }
        return resampled_;
    }
    QImage& cached = WantsDoubleSize(ratio) ? doubled_ : normal_;
    if (cached.isNull()) {
        cached = KeyedOut(source_.ForRatio(ratio), key_);
    }
    return cached;
}
