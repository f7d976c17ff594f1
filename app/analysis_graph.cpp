#include "analysis_graph.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

#include "analysis_labels.h"

namespace {

constexpr int kPlotInset = 4;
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

int TAnalysisGraph::YOf(int32_t score) const {
    const int32_t clamped = std::clamp(score, -range_, range_);
    const int half = (height() - 2 * kPlotInset) / 2;
    return height() / 2 - static_cast<int>(static_cast<int64_t>(clamped) * half / range_);
}

QPoint TAnalysisGraph::PointOf(int32_t moves) const {
    const int span = std::max(Points() - 1, 1);
    const int x = kPlotInset + (width() - 2 * kPlotInset - 1) * moves / span;
    const int32_t score = moves >= 0 && moves < Points() ? scores_[static_cast<size_t>(moves)] : 0;
    return {x, YOf(score)};
}

int32_t TAnalysisGraph::MovesAt(int x) const {
    const int span = std::max(Points() - 1, 1);
    const int inner = std::max(width() - 2 * kPlotInset - 1, 1);
    const int32_t moves = ((x - kPlotInset) * span * 2 + inner) / (2 * inner);
    return std::clamp(moves, 0, std::max(Points() - 1, 0));
}

void TAnalysisGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (scores_.empty()) {
        return;
    }
    const int middle = height() / 2;
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(1, middle, width() - 2, middle);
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
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1, Qt::DashLine));
        painter.drawLine(x, 1, x, height() - 2);
    }
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i] != EMoveMark::None) {
            painter.setBrush(MarkDotColour(marks_[i]));
            const int radius = marks_[i] == EMoveMark::Blunder ? 3 : 2;
            painter.drawEllipse(PointOf(static_cast<int32_t>(i) + 1), radius, radius);
        }
    }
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
