#include "board_art.h"

#include <QString>

#include "art_palette.h"
#include "bevel.h"
#include "lettering.h"

namespace art {

namespace {

QImage FaceCanvas(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}

// The walls of the wells and the trough are this wide (1x pixels).
constexpr int kWall = 20;

void DrawTuzWord(QImage& image, int scale, const QString& text) {
    const QPainterPath word =
        FittedText(ArtFont(Face::CondensedBold, 64), text, QRectF(6, 68, 62, 44));
    DrawShadowedText(image, word, Qt::white, 2.0, scale);
}

}  // namespace

QImage DrawCell(int side, bool tuz, int scale, const TArtWords& words) {
    QImage image = FaceCanvas(76, 180, scale);
    const bool lower = side == 1;
    DrawSunken(image, QRect(QPoint(2, 18), QPoint(73, 161)), kWall, WellColours(), scale);
    const QRect countBox =
        lower ? QRect(QPoint(26, 1), QPoint(49, 16)) : QRect(QPoint(26, 163), QPoint(49, 178));
    DrawSunken(image, countBox, 1, BoxColours(), scale);
    if (words.NumeroSign)
        DrawNumeroSign(image, lower ? QPoint(5, 166) : QPoint(5, 4), scale);
    if (tuz)
        DrawTuzWord(image, scale, words.Tuz);
    return image;
}

QImage DrawBase(int scale) {
    QImage image = FaceCanvas(684, 72, scale);
    DrawSunken(image, QRect(QPoint(1, 26), QPoint(34, 45)), 1, BoxColours(), scale);
    DrawSunken(image, QRect(QPoint(36, 0), QPoint(683, 71)), kWall, WellColours(), scale);
    return image;
}

}  // namespace art
