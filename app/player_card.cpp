#include "player_card.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "plain_tool_tip.h"

namespace {

constexpr int kClockPointSize = 13;  // tenths are shown in a clock's last ten seconds
constexpr int kStripeWidth = 4;      // the mark of whose turn it is, down the card's left edge
constexpr int kMargin = 3;
constexpr qreal kLargeName = 1.25;  // the name's size on a card that is not compact
constexpr qreal kLargeClock = 1.6;  // and the clock's
const QColor kBackground(0xec, 0xef, 0xf4);
const QColor kTurnStripe(0x2e, 0x7d, 0x32);
const QColor kTurnBackground(0xdc, 0xef, 0xdc);
// Before the name while it is his turn, for whoever does not see colours.
const QString kTurnSign = QStringLiteral("▶ ");

QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);  // owned by the card
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TPlayerCard::TPlayerCard(int32_t player, QWidget* parent)
    : QFrame(parent),
      player_(player),
      name_(PlainLabel(this)),
      counts_(PlainLabel(this)),
      clock_(PlainLabel(this)) {
    setObjectName(QStringLiteral("playerCard%1").arg(player));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    smallName_ = bold;
    clock_->setObjectName(QStringLiteral("clock%1").arg(player));
    clock_->setAlignment(Qt::AlignCenter);
    QFont large = clock_->font();
    large.setPointSize(kClockPointSize);
    clock_->setFont(large);
    smallClock_ = large;
    clock_->hide();
    ShowCounts();
}

void TPlayerCard::Show(const TPlayerCardState& state) {
    const bool name = state.Name != state_.Name || state.ToMove != state_.ToMove;
    const bool counts = state.Base != state_.Base || state.Tuz != state_.Tuz;
    state_ = state;
    if (name) {
        ShowName();
        update();  // the mark
    }
    if (counts) {
        ShowCounts();
    }
}

void TPlayerCard::ShowClock(const QString& time, bool running, bool fallen) {
    clock_->setText(time);
    clock_->setToolTip(tr("Часы игрока №%1").arg(player_));
    clock_->setStyleSheet(fallen    ? QStringLiteral("color: #b00000; font-weight: bold;")
                          : running ? QStringLiteral("background: #fff0a0; font-weight: bold;")
                                    : QString());
}

void TPlayerCard::SetShape(bool compact, bool clock) {
    if (compact == compact_ && clock == clockShown_) {
        return;
    }
    compact_ = compact;
    clockShown_ = clock;
    QFont name = smallName_;
    if (!compact) {
        name.setPointSizeF(name.pointSizeF() * kLargeName);
    }
    name_->setFont(name);
    QFont clockFont = smallClock_;
    if (!compact) {
        clockFont.setPointSizeF(clockFont.pointSizeF() * kLargeClock);
    }
    clock_->setFont(clockFont);
    PlaceParts();
}

// Compact: the name and one more line; else the name, the counts and,
// on a clock, the clock. Every part is one line, elided to the width.
int TPlayerCard::ShapeHeight() const {
    const int second = clockShown_ ? LineHeight(clock_) : LineHeight(counts_);
    const int third = !compact_ && clockShown_ ? LineHeight(counts_) : 0;
    return 2 * kMargin + LineHeight(name_) + second + third;
}

void TPlayerCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    PlaceParts();
}

void TPlayerCard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), state_.ToMove ? kTurnBackground : kBackground);
    if (state_.ToMove) {
        painter.fillRect(0, 0, kStripeWidth, height(), kTurnStripe);
    }
    painter.end();
    QFrame::paintEvent(event);
}

void TPlayerCard::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ShowCounts();
    }
}

void TPlayerCard::PlaceParts() {
    const int left = kStripeWidth + kMargin;
    const int width = std::max(0, this->width() - left - kMargin);
    int top = kMargin;
    const auto place = [&](QLabel* label) {
        label->setGeometry(left, top, width, LineHeight(label));
        label->show();
        top += LineHeight(label);
    };
    place(name_);
    const bool counts = !(compact_ && clockShown_);
    counts ? place(counts_) : counts_->hide();
    clockShown_ ? place(clock_) : clock_->hide();
    ShowName();
}

// The whole name in the tool tip; on the card, as much as fits.
void TPlayerCard::ShowName() {
    const QString text = (state_.ToMove ? kTurnSign : QString()) + state_.Name;
    const QString shown = name_->fontMetrics().elidedText(text, Qt::ElideRight, name_->width());
    if (name_->text() != shown) {
        name_->setText(shown);
    }
    name_->setToolTip(PlainToolTip(state_.Name));
    setAccessibleName(state_.Name);
}

void TPlayerCard::ShowCounts() {
    const QString tuz = state_.Tuz > 0 ? QString::number(state_.Tuz) : QStringLiteral("—");
    counts_->setText(tr("База %1 · туз %2").arg(state_.Base).arg(tuz));
}

int TPlayerCard::LineHeight(const QLabel* label) const {
    return label->fontMetrics().height() + 2;
}
