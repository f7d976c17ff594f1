#include "analysis_labels.h"

#include <cstdlib>

namespace {

const QString kMinus = QStringLiteral("\u2212");

QString Balls(int32_t hundredths) {
    // Rounded to a tenth, half away from zero.
    const int32_t tenths = (std::abs(hundredths) + 5) / 10;
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

QString Decided(int32_t score) {
    const int32_t plies = TMaster::kMateScore - std::abs(score);
    return (score > 0 ? QStringLiteral("выигрыш") : QStringLiteral("проигрыш")) +
           (plies > 0 ? QStringLiteral(" через %1 полуход.").arg(plies) : QString());
}

// The score from the mover's side, in words for the tool tip.
QString MoverScore(int32_t score) {
    if (IsWonScore(score) || IsLostScore(score)) {
        return Decided(score);
    }
    return ScoreLabel(score);
}

}  // namespace

QString ScoreLabel(int32_t score) {
    if (IsWonScore(score)) {
        return QStringLiteral("+\u221E");
    }
    if (IsLostScore(score)) {
        return kMinus + QStringLiteral("\u221E");
    }
    const QString balls = Balls(score);
    if (balls == QStringLiteral("0,0")) {
        return balls;
    }
    return (score > 0 ? QStringLiteral("+") : kMinus) + balls;
}

QString BallsLabel(int32_t score) {
    if (IsWonScore(score) || IsLostScore(score)) {
        return ScoreLabel(score);
    }
    const int32_t balls = (std::abs(score) + 50) / 100;
    if (balls == 0) {
        return QStringLiteral("0");
    }
    return (score > 0 ? QStringLiteral("+") : kMinus) + QString::number(balls);
}

QString MoveAnalysisLabel(const TMoveAnalysis& move, int32_t played) {
    QString text = QStringLiteral("Оценка за ходившего: до хода %1, после хода %2.")
                       .arg(MoverScore(move.Before), MoverScore(move.After));
    if (move.Best == 0 || played == 0) {
        return text + QStringLiteral(" Ход вынужденный.");
    }
    if (move.Best == played) {
        return text + QStringLiteral(" Это лучший ход.");
    }
    text += QStringLiteral(" Лучший ход: лунка %1.").arg(move.Best);
    if (move.Mark != EMoveMark::None) {
        text += QStringLiteral(" %1").arg(QString::fromLatin1(MarkText(move.Mark)));
    }
    return text;
}
