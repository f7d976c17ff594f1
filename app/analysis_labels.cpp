#include "analysis_labels.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

struct AnalysisLabels {
    Q_DECLARE_TR_FUNCTIONS(AnalysisLabels)
};

const QString kMinus = QStringLiteral("\u2212");

// Rounded to a tenth, half away from zero.
int32_t Tenths(int32_t hundredths) {
    return (std::abs(hundredths) + 5) / 10;
}

QString Balls(int32_t hundredths) {
    const int32_t tenths = Tenths(hundredths);
    //: Balls with one decimal: the whole balls, then the tenth.
    return AnalysisLabels::tr("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

QString Decided(int32_t score) {
    const int32_t plies = TMaster::kMateScore - std::abs(score);
    if (plies <= 0) {
        return score > 0 ? AnalysisLabels::tr("выигрыш") : AnalysisLabels::tr("проигрыш");
    }
    return (score > 0 ? AnalysisLabels::tr("выигрыш через %1 полуход.")
                      : AnalysisLabels::tr("проигрыш через %1 полуход."))
        .arg(plies);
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
    if (Tenths(score) == 0) {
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
    QString text = AnalysisLabels::tr("Оценка за ходившего: до хода %1, после хода %2.")
                       .arg(MoverScore(move.Before), MoverScore(move.After));
    if (move.Best == 0 || played == 0) {
        return text + QLatin1Char(' ') + AnalysisLabels::tr("Ход вынужденный.");
    }
    if (move.Best == played) {
        return text + QLatin1Char(' ') + AnalysisLabels::tr("Это лучший ход.");
    }
    text += QLatin1Char(' ') + AnalysisLabels::tr("Лучший ход: лунка %1.").arg(move.Best);
    if (move.Mark != EMoveMark::None) {
        text += QStringLiteral(" %1").arg(QString::fromLatin1(MarkText(move.Mark)));
    }
    return text;
}
