#include "best_move_outline.h"

#include <QPainter>

namespace {
constexpr int kLineWidth = 3;
const QColor kColour(0xFF, 0xD8, 0x00);  // never taken for a ball's red
}  // namespace

TBestMoveOutline::TBestMoveOutline(QWidget* board) : QWidget(board) {
    setObjectName("bestMoveOutline");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void TBestMoveOutline::Frame(const QWidget* cell) {
    if (cell == nullptr) {
        hide();
        return;
    }
    setGeometry(cell->geometry());
    raise();
    show();
    update();
}

void TBestMoveOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kColour, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const int inset = kLineWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}
