// Lettering of the artwork: the fonts, text fitted to a box, the numero sign
// and white words with a dark shadow.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

enum class Face { Sans, CondensedBold, SerifBold, SerifItalic };

// Registers the DejaVu faces from their files, so the output does not depend
// on the machine's default fonts. Needs a QGuiApplication; false if a face is
// missing.
bool LoadFonts();

QFont ArtFont(Face face, double pixelSize);

// The outline of `text` stretched to fill `box` exactly (ink, not advance).
QPainterPath FittedText(const QFont& font, const QString& text, const QRectF& box);

// Fills `path` (in 1x coordinates, multiplied by `scale`) in `colour` over a
// dark shadow `shadow` pixels (1x) to the lower right.
void DrawShadowedText(QImage& image, const QPainterPath& path, const QColor& colour, double shadow,
                      int scale);

// The numero sign in white, filling the 1x box (11 x 9 at 1x). At 1x it is
// set pixel by pixel to stay sharp; larger sizes use the font's glyph.
void DrawNumeroSign(QImage& image, const QPoint& topLeft, int scale);

}  // namespace art
