// Artwork loaded from the program's resources, at the resolution a picture
// needs.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>

// The language of the artwork with words on it (the cells' number strips
// and the tuz cells): "" for the source language, else its code ("kk"). A
// bitmap then comes from ":/art/<NAME>_<code>.bmp" where that exists, else
// from the usual one. Bitmaps already loaded keep what they have.
void SetArtworkLanguage(const QString& language);

// A bitmap resource by name, e.g. "CELL1" for ":/art/CELL1.bmp". The
// artwork is drawn at 1x and 2x (":/art/CELL1@2x.bmp") and, for boards shown
// larger than twice their first size or on dense screens, at 3x and 4x
// (":/art/CELL1@3x.png"). A picture of one of these ratios gets that
// artwork pixel for pixel; any other ratio gets the next larger artwork
// (above 4, the 4x one) resampled smoothly to its own pixels, so that it
// is scaled down, which keeps the edges sharp, and hardly ever up. Each
// file is decoded once, when first asked for; the resampled picture is made
// once for the last such ratio asked for.
class TBitmap {
public:
    static constexpr int kLargestScale = 4;

    explicit TBitmap(QString name = QString());

    const QString& Name() const { return name_; }
    // The artwork for a picture of the given device pixel ratio, carrying
    // that ratio so that it is drawn at its logical size. Null if the
    // resource is missing.
    const QImage& ForRatio(qreal ratio) const;

private:
    QString name_;
    mutable std::array<QImage, kLargestScale> drawn_;  // by scale - 1
    mutable QImage resampled_;                         // for the ratio it carries
};

// An image-list image: a bitmap whose key-colour pixels are transparent
// when it is drawn, all others opaque.
class TMaskedImage {
public:
    TMaskedImage(QString name, QRgb key);

    const QImage& ForRatio(qreal ratio) const;

private:
    TBitmap source_;
    QRgb key_;
    mutable std::array<QImage, TBitmap::kLargestScale> keyed_;  // by scale - 1
    mutable QImage resampled_;
};
