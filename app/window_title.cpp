#include "window_title.h"

QString ProgramTitle() {
    return QStringLiteral("Talvoro");
}

namespace {

QString TurnText(const TTitleState& state) {
    if (state.finished) {
        return QStringLiteral("игра окончена");
    }
    if (state.playComputer) {
        if (state.toMove == 1) {
            return QStringLiteral("ваш ход");
        }
        // The computer only ever moves in answer to the person's click;
        // with its reply taken back nothing will make it move again.
        return state.computerReplying ? QStringLiteral("ход компьютера")
                                      : QStringLiteral("ход компьютера: верните ещё один ход");
    }
    if (state.toMove == 0) {
        return QStringLiteral("начинает любой игрок");
    }
    return QStringLiteral("ход игрока №%1").arg(state.toMove);
}

}  // namespace

QString WindowTitle(const TTitleState& state) {
    return ProgramTitle() + QStringLiteral(" — ") + TurnText(state);
}
