#include "player_panel.h"

#include <QLabel>
#include <QWidget>

#include "plain_tool_tip.h"
#include "player_card.h"

namespace {
constexpr int kLineMargin = 3;
}  // namespace

bool TPlayerPanelShape::operator==(const TPlayerPanelShape& other) const {
    return Cards == other.Cards && Compact == other.Compact && Clock == other.Clock &&
           Line == other.Line && Upper == other.Upper;
}

TPlayerPanelShape PlayerPanelShape(QSize client, QSize firstClient, bool clock, bool named,
                                   bool line, bool turned) {
    TPlayerPanelShape shape;
    shape.Compact =
        client.width() <= firstClient.width() && client.height() <= firstClient.height();
    shape.Cards = !shape.Compact || clock || named;
    shape.Clock = clock;
    shape.Line = shape.Cards && line;
    // Turned round, player 1's row is the upper one.
    shape.Upper = turned ? 1 : 2;
    return shape;
}

TPlayerPanel::TPlayerPanel(QWidget* client) : line_(new QLabel(client)) {
    for (int32_t player = 1; player <= 2; ++player) {
        cards_[player] = new TPlayerCard(player, client);
        cards_[player]->hide();
    }
    line_->setObjectName(QStringLiteral("gameLine"));
    line_->setTextFormat(Qt::PlainText);
    QFont small = line_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    line_->setFont(small);
    line_->setContentsMargins(kLineMargin, 2, kLineMargin, 2);
    line_->hide();
}

bool TPlayerPanel::ShowLine(const QString& text) {
    if (text == lineText_) {
        return false;
    }
    lineText_ = text;
    FitLine();
    return true;
}

QRect TPlayerPanel::Place(const TPlayerPanelShape& shape, const QRect& column) {
    placed_ = shape;
    QRect rest = column;
    for (int32_t player = 1; player <= 2; ++player) {
        TPlayerCard* card = cards_[player];
        card->setVisible(shape.Cards);
        if (!shape.Cards) {
            continue;
        }
        card->SetShape(shape.Compact, shape.Clock);
        const int height = card->ShapeHeight();
        if (player == shape.Upper) {
            card->setGeometry(column.left(), column.top(), column.width(), height);
            rest.setTop(column.top() + height);
        } else {
            card->setGeometry(column.left(), column.bottom() + 1 - height, column.width(), height);
            rest.setBottom(column.bottom() - height);
        }
    }
    line_->setVisible(shape.Line);
    if (shape.Line) {
        line_->setWordWrap(!shape.Compact);
        line_->setGeometry(column.left(), rest.top(), column.width(), line_->height());
        FitLine();
        const int height = shape.Compact ? line_->fontMetrics().height() + 4
                                         : line_->heightForWidth(column.width());
        line_->setGeometry(column.left(), rest.top(), column.width(), height);
        rest.setTop(rest.top() + height);
    }
    return rest;
}

// Compact, the line is one line, as much of it as fits; the whole of it is
// in the tool tip.
void TPlayerPanel::FitLine() {
    QString shown = lineText_;
    if (placed_.Compact) {
        shown.replace(QLatin1Char('\n'), QStringLiteral(" · "));
        const int width = line_->width() - 2 * kLineMargin;
        shown = line_->fontMetrics().elidedText(shown, Qt::ElideRight, width);
    }
    line_->setText(shown);
    line_->setToolTip(PlainToolTip(lineText_));
}
