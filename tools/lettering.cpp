#include "lettering.h"

#include <QFontDatabase>
#include <QPainter>
#include <array>

#include "art_palette.h"

namespace art {

namespace {

struct FaceFile {
    Face face;
    const char* file;
};

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

const std::array<FaceFile, 4> kFaceFiles{{
    {Face::Sans, "DejaVuSans.ttf"},
    {Face::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
    {Face::SerifBold, "DejaVuSerif-Bold.ttf"},
    {Face::SerifItalic, "DejaVuSerif-Italic.ttf"},
}};

}  // namespace

bool LoadFonts() {
    bool ok = true;
    for (const FaceFile& f : kFaceFiles)
        ok = QFontDatabase::addApplicationFont(QString(kFontDir) + f.file) >= 0 && ok;
    return ok;
}

QFont ArtFont(Face face, double pixelSize) {
    QFont font;
    switch (face) {
        case Face::Sans:
            font = QFont("DejaVu Sans");
            break;
        case Face::CondensedBold:
            font = QFont("DejaVu Sans");
            font.setStretch(QFont::Condensed);
            font.setBold(true);
            break;
        case Face::SerifBold:
            font = QFont("DejaVu Serif");
            font.setBold(true);
            break;
        case Face::SerifItalic:
            font = QFont("DejaVu Serif");
            font.setItalic(true);
            break;
    }
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPainterPath FittedText(const QFont& font, const QString& text, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

void DrawShadowedText(QImage& image, const QPainterPath& path, const QColor& colour, double shadow,
                      int scale) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    // A soft outer shadow, then the hard one, then the letters.
    QColor soft = kLetterShadow;
    soft.setAlpha(110);
    p.setBrush(soft);
    p.drawPath(path.translated(shadow + 0.75, shadow + 0.75));
    p.setBrush(kLetterShadow);
    p.drawPath(path.translated(shadow, shadow));
    p.setBrush(colour);
    p.drawPath(path);
}

void DrawNumeroSign(QImage& image, const QPoint& topLeft, int scale) {
    if (scale == 1) {
        // 11 x 9: N, a raised o and the bar under it.
        static const char* const kRows[9] = {
            "#....#.....",  //
            "##...#..##.",  //
            "##...#.#..#",  //
            "#.#..#.#..#",  //
            "#.#..#..##.",  //
            "#..#.#.....",  //
            "#..#.#.####",  //
            "#...##.....",  //
            "#...##.....",  //
        };
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x)
                if (kRows[y][x] == '#')
                    image.setPixelColor(topLeft.x() + x, topLeft.y() + y, Qt::white);
        return;
    }
    const QRectF box(topLeft.x(), topLeft.y(), 11, 9);
    const QPainterPath sign = FittedText(ArtFont(Face::Sans, 40), QString::fromUtf8("№"), box);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sign);
}

}  // namespace art
