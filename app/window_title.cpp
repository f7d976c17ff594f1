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
        // Against the computer the turn follows the number of filed moves:
        // an odd MoveTop is the person's turn.
        if (state.moveTop % 2 == 1) {
            return QStringLiteral("ваш ход");
        }
        // The computer only ever moves in answer to the person's click;
        // with its reply taken back nothing will make it move again.
        return state.computerReplying ? QStringLiteral("ход компьютера")
                                      : QStringLiteral("ход компьютера: верните ещё один ход");
    }
    if (!state.gameStarted) {
        return QStringLiteral("начинает любой игрок");
    }
    return QStringLiteral("ход игрока №%1").arg(state.curPlayer);
}

}  // namespace

QString WindowTitle(const TTitleState& state) {
    return ProgramTitle() + QStringLiteral(" — ") + TurnText(state);
}
