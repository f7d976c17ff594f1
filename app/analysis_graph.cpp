#include "analysis_graph.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

#include "analysis_labels.h"

namespace {

constexpr int kPlotInset = 4;
constexpr int kTickLength = 3;
// Left of the plot: the widest score label ("−30") right-aligned before
// its tick. Fixed, so that a move lies at the same place in any font.
constexpr int kScoreAxisWidth = 26;
const QColor kAxisColour(0x80, 0x80, 0x80);
const QColor kGridColour(0xE0, 0xE0, 0xE0);
// The scale reaches at least five balls and at most thirty either way: a
// decided game lies on the edge.
constexpr int32_t kLeastRange = 500;
constexpr int32_t kMostRange = 3000;

QColor MarkDotColour(EMoveMark mark) {
    switch (mark) {
        case EMoveMark::Blunder:
            return QColor(0xD0, 0x10, 0x10);
        case EMoveMark::Mistake:
            return QColor(0xF0, 0x80, 0x00);
        case EMoveMark::Dubious:
            return QColor(0xC8, 0xB0, 0x00);
        case EMoveMark::None:
            break;
    }
    return Qt::transparent;
}

}  // namespace

TAnalysisGraph::TAnalysisGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("analysisGraph");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TAnalysisGraph::SetGame(std::vector<int32_t> scores, std::vector<EMoveMark> marks) {
    scores_ = std::move(scores);
    marks_ = std::move(marks);
    int32_t largest = 0;
    for (const int32_t score : scores_) {
        if (!IsWonScore(score) && !IsLostScore(score)) {
            largest = std::max(largest, std::abs(score));
        }
    }
    range_ = std::clamp(largest + 100, kLeastRange, kMostRange);
    update();
}

void TAnalysisGraph::SetCurrent(int32_t moves) {
    if (moves != current_) {
        current_ = moves;
        update();
    }
}

// Room at the left for the score labels, at the bottom for a line of move
// numbers.
QRect TAnalysisGraph::PlotRect() const {
    const int bottom = fontMetrics().height() + kTickLength + 1;
    return QRect(QPoint(kScoreAxisWidth, kPlotInset),
                 QPoint(width() - kPlotInset - 1, height() - bottom))
        .normalized();
}

int TAnalysisGraph::YOf(int32_t score) const {
    const QRect plot = PlotRect();
    const int32_t clamped = std::clamp(score, -range_, range_);
    const int half = plot.height() / 2;
    const int middle = plot.top() + half;
    return middle - static_cast<int>(static_cast<int64_t>(clamped) * half / range_);
}

QPoint TAnalysisGraph::PointOf(int32_t moves) const {
    const QRect plot = PlotRect();
    const int span = std::max(Points() - 1, 1);
    const int x = plot.left() + (plot.width() - 1) * moves / span;
    const int32_t score = moves >= 0 && moves < Points() ? scores_[static_cast<size_t>(moves)] : 0;
    return {x, YOf(score)};
}

int32_t TAnalysisGraph::MovesAt(int x) const {
    const QRect plot = PlotRect();
    const int span = std::max(Points() - 1, 1);
    const int inner = std::max(plot.width() - 1, 1);
    const int32_t moves = ((x - plot.left()) * span * 2 + inner) / (2 * inner);
    return std::clamp(moves, 0, std::max(Points() - 1, 0));
}

int32_t TAnalysisGraph::TickStep() const {
    const int span = std::max(Points() - 1, 1);
    const int room = fontMetrics().horizontalAdvance(QString::number(span)) + 8;
    const int inner = std::max(PlotRect().width() - 1, 1);
    for (int32_t step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        if (static_cast<int64_t>(inner) * step >= static_cast<int64_t>(room) * span) {
            return step;
        }
    }
    return 1000;
}

void TAnalysisGraph::PaintAxes(QPainter& painter) const {
    const QRect plot = PlotRect();
    const QFontMetrics metrics = fontMetrics();
    // The score: the edges and the middle, in balls for the lower row.
    const int32_t balls = range_ / 100;
    const struct {
        int32_t score;
        QString text;
    } levels[] = {{range_, QStringLiteral("+%1").arg(balls)},
                  {0, QStringLiteral("0")},
                  {-range_, QStringLiteral("\u2212%1").arg(balls)}};
    for (const auto& level : levels) {
        const int y = YOf(level.score);
        painter.setPen(level.score == 0 ? QColor(0xC0, 0xC0, 0xC0) : kGridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kAxisColour);
        painter.drawLine(plot.left() - kTickLength, y, plot.left(), y);
        const QRect box(0, y - metrics.height() / 2, plot.left() - kTickLength - 2,
                        metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, level.text);
    }
    // The moves: a numbered tick every step, the start unnumbered.
    const int32_t step = TickStep();
    for (int32_t k = step; k < Points(); k += step) {
        const int x = PointOf(k).x();
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + kTickLength);
        const QString number = QString::number(k);
        const int half = metrics.horizontalAdvance(number) / 2;
        const int left = std::clamp(x - half, plot.left(), width() - 2 * half - 1);
        painter.drawText(QPoint(left, plot.bottom() + kTickLength + metrics.ascent()), number);
    }
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

// A dot on the line, larger for a blunder, and a notch of its colour on
// the move axis, so that every mistake can be found at a glance.
void TAnalysisGraph::PaintMarks(QPainter& painter) const {
    const QRect plot = PlotRect();
    const int size = std::max(2, plot.height() / 40);
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i] == EMoveMark::None) {
            continue;
        }
        const QPoint point = PointOf(static_cast<int32_t>(i) + 1);
        painter.setBrush(MarkDotColour(marks_[i]));
        const int radius = marks_[i] == EMoveMark::Blunder ? size + 1 : size;
        painter.drawEllipse(point, radius, radius);
        painter.drawRect(point.x() - 1, plot.bottom() - 2 * size - 1, 3, 2 * size + 1);
    }
}

void TAnalysisGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kAxisColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (scores_.empty()) {
        return;
    }
    PaintAxes(painter);
    const int middle = YOf(0);
    // The lower row's lead is shaded above the middle, the upper row's below.
    QPainterPath area;
    area.moveTo(PointOf(0).x(), middle);
    for (int32_t k = 0; k < Points(); ++k) {
        area.lineTo(PointOf(k));
    }
    area.lineTo(PointOf(Points() - 1).x(), middle);
    area.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(area, QColor(0x40, 0x70, 0xC0, 0x50));
    QPainterPath line;
    line.moveTo(PointOf(0));
    for (int32_t k = 1; k < Points(); ++k) {
        line.lineTo(PointOf(k));
    }
    painter.setPen(QPen(QColor(0x20, 0x40, 0x90), 1.5));
    painter.drawPath(line);
    if (current_ >= 0 && current_ < Points()) {
        const int x = PointOf(current_).x();
        const QRect plot = PlotRect();
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1, Qt::DashLine));
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    PaintMarks(painter);
}

void TAnalysisGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !scores_.empty() && OnClick) {
        OnClick(MovesAt(event->position().toPoint().x()));
    }
}

bool TAnalysisGraph::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !scores_.empty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int32_t moves = MovesAt(help->pos().x());
        QString text = moves == 0 ? tr("Начало партии") : tr("После хода %1").arg(moves);
        text += QStringLiteral(": ") + ScoreLabel(scores_[static_cast<size_t>(moves)]);
        if (moves > 0 && marks_[static_cast<size_t>(moves) - 1] != EMoveMark::None) {
            text += QStringLiteral(" ") + MarkText(marks_[static_cast<size_t>(moves) - 1]);
        }
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}
