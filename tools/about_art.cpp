#include "about_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include "board_scene.h"
#include "lettering.h"

namespace art {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

void DrawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x08, 0x12, 0x2E));
    sky.setColorAt(0.45, QColor(0x16, 0x30, 0x6E));
    sky.setColorAt(1.0, QColor(0x0A, 0x16, 0x38));
    p.fillRect(0, 0, kWidth, kHeight, sky);
    // A soft glow behind the title.
    QRadialGradient glow(kWidth / 2.0, 44, 150);
    glow.setColorAt(0.0, QColor(0x4A, 0x7C, 0xDA, 150));
    // The same colour at alpha 0 lets the glow fade out without changing its hue.
    glow.setColorAt(1.0, QColor(0x4A, 0x7C, 0xDA, 0));
    p.fillRect(0, 0, kWidth, kHeight, glow);
}

// The board laid on a table, seen from the front and above.
void DrawBoard(QPainter& p, int scale, const TArtWords& words) {
    // Shrink with a proper filter first, to the resolution the picture has;
    // the perspective then only narrows it.
    constexpr int kBoardWidth = 380;
    constexpr int kBoardHeight = 280;
    const QImage board = DrawBoardScene(2, words).scaled(
        kBoardWidth * scale, kBoardHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPolygonF flat;
    flat << QPointF(0, 0) << QPointF(kBoardWidth, 0) << QPointF(kBoardWidth, kBoardHeight)
         << QPointF(0, kBoardHeight);
    QPolygonF onTable;
    onTable << QPointF(64, 104) << QPointF(256, 104) << QPointF(314, 217) << QPointF(6, 217);
    QTransform t;
    if (!QTransform::quadToQuad(flat, onTable, t))
        return;
    // Its shadow on the table, its front edge, then the board.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPolygon(onTable.translated(0, 8));
    QLinearGradient edge(0, onTable[3].y(), 0, onTable[3].y() + 6);
    edge.setColorAt(0.0, QColor(0x2A, 0x50, 0xA0));
    edge.setColorAt(1.0, QColor(0x12, 0x26, 0x58));
    p.setBrush(edge);
    p.drawRect(QRectF(onTable[3], onTable[2] + QPointF(0, 6)));
    p.setTransform(t, true);
    if (scale == 1) {
        p.drawImage(0, 0, board);
    } else {
        p.drawImage(QRectF(0, 0, kBoardWidth, kBoardHeight), board);
    }
    p.restore();
    // Light falling from behind the title, fading towards the viewer.
    QLinearGradient sheen(0, 104, 0, 217);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPolygon(onTable);
}

void DrawTitle(QPainter& p, const QString& subtitle) {
    const QPainterPath title =
        FittedText(ArtFont(Face::SerifBold, 64), "Talvoro", QRectF(58, 16, 204, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(title.translated(3, 3));
    // The gradient spans the height of the title's rectangle, 16 to 66; its stops at 0.45 and 0.55
    // put a quick change of tone between 38.5 and 43.5.
    QLinearGradient gold(0, 16, 0, 66);
    gold.setColorAt(0.0, QColor(0xFF, 0xF4, 0xC8));
    gold.setColorAt(0.45, QColor(0xF6, 0xC8, 0x4A));
    gold.setColorAt(0.55, QColor(0xE0, 0xA0, 0x28));
    gold.setColorAt(1.0, QColor(0xFF, 0xDC, 0x78));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x5A, 0x32, 0x08), 1.0));
    p.drawPath(title);

    p.setFont(ArtFont(Face::SerifItalic, 14));
    p.setPen(QColor(0xD8, 0xE4, 0xFF));
    p.drawText(QRectF(0, 70, kWidth, 20), Qt::AlignCenter, subtitle);
}

void DrawCredit(QPainter& p) {
    QLinearGradient shade(0, 214, 0, kHeight);
    // Starting fully transparent, the shade shows no upper edge at 214.
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(0, 214, kWidth, kHeight - 214, shade);
    p.setFont(ArtFont(Face::Sans, 10));
    p.setPen(QColor(0xC8, 0xD6, 0xF4));
    p.drawText(QRectF(0, 226, kWidth, 12), Qt::AlignCenter,
               QString::fromUtf8("© 2026 Talvoro developers"));
}

}  // namespace

QImage DrawAboutPicture(int scale, const TArtWords& words) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    p.scale(scale, scale);
    DrawSky(p);
    DrawBoard(p, scale, words);
    DrawTitle(p, words.Subtitle);
    DrawCredit(p);
    return image;
}

}  // namespace art
