// Artwork loaded from the program's resources, at the resolution a picture
// needs.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

// The language of the artwork with words on it (the tuz cells): "" for
// the source language, else its code ("kk"). A bitmap then comes from
// ":/art/<NAME>_<code>.bmp" where that exists, else from the usual one.
// Bitmaps already loaded keep what they have.
void SetArtworkLanguage(const QString& language);

// A bitmap resource by name, e.g. "CELL1" for ":/art/CELL1.bmp". Pictures
// with a device pixel ratio above 1 get the double-size "@2x" artwork, so
// they stay crisp; each resolution is decoded once, when first asked for.
// A ratio other than 1 and 2 (a scaled board) gets the double-size artwork
// resampled smoothly to that ratio's own pixels, made once for the last
// such ratio asked for.
class TBitmap {
public:
    explicit TBitmap(QString name = QString());

    const QString& Name() const { return name_; }
    // The artwork for a picture of the given device pixel ratio, carrying
    // that ratio so that it is drawn at its logical size. Null if the
    // resource is missing.
    const QImage& ForRatio(qreal ratio) const;

private:
    QString name_;
    mutable QImage normal_;
    mutable QImage doubled_;
    mutable QImage resampled_;  // for the ratio it carries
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
    mutable QImage normal_;
    mutable QImage doubled_;
    mutable QImage resampled_;
};
