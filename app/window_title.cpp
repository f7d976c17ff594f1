#include "window_title.h"

#include <QCoreApplication>

QString ProgramTitle() {
    return QStringLiteral("Talvoro");
}

namespace {

struct TitleTexts {
    Q_DECLARE_TR_FUNCTIONS(TitleTexts)
};

QString ReviewText(const TTitleState& state) {
    if (state.reviewed == 0) {
        return TitleTexts::tr("просмотр: начало партии");
    }
    return TitleTexts::tr("просмотр: после хода %1 (%2)")
        .arg(state.reviewedNumber)
        .arg(state.reviewedMove);
}

QString TurnText(const TTitleState& state) {
    if (state.reviewed >= 0) {
        return ReviewText(state);
    }
    if (state.finished) {
        return TitleTexts::tr("игра окончена");
    }
    if (state.computers) {
        return TitleTexts::tr("компьютер против компьютера");
    }
    if (state.playComputer) {
        if (state.toMove == 1) {
            return TitleTexts::tr("ваш ход");
        }
        // The computer only ever moves in answer to the person's click;
        // with its reply taken back nothing will make it move again.
        return state.computerReplying ? TitleTexts::tr("ход компьютера")
                                      : TitleTexts::tr("ход компьютера: верните ещё один ход");
    }
    if (state.toMove == 0) {
        return TitleTexts::tr("начинает любой игрок");
    }
    return TitleTexts::tr("ход игрока №%1").arg(state.toMove);
}

}  // namespace

QString WindowTitle(const TTitleState& state) {
    return ProgramTitle() + QStringLiteral(" — ") + TurnText(state);
}
