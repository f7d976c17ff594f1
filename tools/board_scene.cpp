#include "board_scene.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "art_palette.h"
#include "ball_art.h"
#include "board_art.h"

namespace art {

namespace {

// Where the views put ball k (1-based) of a cell and of a base.
QPoint CellBallPlace(int k) {
    if (k <= 10)
        return QPoint(k % 2 ? 38 : 14, 6 + 24 * ((k + 1) / 2));
    const int j = k - 10;
    const int x = j % 3 == 1 ? 26 : j % 3 == 2 ? 50 : 2;
    return QPoint(x, 18 + 24 * ((j - 1) / 3));
}

QPoint BaseBallPlace(int k) {
    if (k <= 52)
        return QPoint(24 + 24 * ((k + 1) / 2), k % 2 ? 36 : 12);
    const int j = k - 52;
    const int y = j % 3 == 1 ? 24 : j % 3 == 2 ? 48 : 0;
    return QPoint(36 + 24 * ((j - 1) / 3), y);
}

// Counts of cells 1..18 (index 0 unused) and of the two bases: 162 balls.
constexpr std::array<int, 19> kCellCounts{0, 2,  11, 0, 6,  1, 14, 9, 0, 10,
                                          3, 12, 5,  0, 18, 1, 8,  4, 16};
constexpr int kTuzOfPlayer1 = 13;  // a cell in the upper row
constexpr int kTuzOfPlayer2 = 8;   // a cell in the lower row
constexpr std::array<int, 3> kBaseCounts{0, 27, 15};

void DrawBalls(QPainter& p, const QImage& ball, QPoint origin, int count, bool base) {
    for (int k = 1; k <= count; ++k) {
        const QPoint at = base ? BaseBallPlace(k) : CellBallPlace(k);
        p.drawImage(QRect((origin + at), QSize(24, 24)), ball);
    }
}

}  // namespace

QImage KeyedBall(int scale) {
    QImage ball = DrawBall(scale).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ball.height(); ++y)
        for (int x = 0; x < ball.width(); ++x)
            if (ball.pixelColor(x, y) == kTransparentKey)
                ball.setPixelColor(x, y, Qt::transparent);
    return ball;
}

QImage DrawBoardScene(int scale, const TArtWords& words) {
    QImage board(684 * scale, 504 * scale, QImage::Format_RGB32);
    board.fill(kFace);
    const QImage ball = KeyedBall(scale);
    QPainter p(&board);
    // Draw in 1x coordinates; every picture is drawn unscaled at its 2x size.
    p.scale(scale, scale);
    const QImage cells[2][2] = {
        {DrawCell(1, false, scale, words), DrawCell(1, true, scale, words)},
        {DrawCell(2, false, scale, words), DrawCell(2, true, scale, words)}};
    for (int c = 1; c <= 18; ++c) {
        const bool lower = c <= 9;
        const QPoint origin = lower ? QPoint((c - 1) * 76, 324) : QPoint((18 - c) * 76, 0);
        const bool tuz = c == kTuzOfPlayer1 || c == kTuzOfPlayer2;
        p.drawImage(QRect(origin, QSize(76, 180)), cells[lower ? 0 : 1][tuz ? 1 : 0]);
        if (!tuz)
            DrawBalls(p, ball, origin, std::min(kCellCounts[c], 28), false);
    }
    const QImage base = DrawBase(scale);
    for (int player = 1; player <= 2; ++player) {
        const QPoint origin(0, 72 * player + 108);
        p.drawImage(QRect(origin, QSize(684, 72)), base);
        DrawBalls(p, ball, origin, kBaseCounts[player], true);
    }
    return board;
}

}  // namespace art
