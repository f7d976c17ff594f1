// Play on the board: clicks and keys that make moves, the computer's
// reply, the result, taking moves back and playing them again, the hint.
#include <QApplication>
#include <QToolTip>
#include <optional>

#include "ai_snapshot.h"
#include "cell_view.h"
#include "delay.h"
#include "flash_cell.h"
#include "game_board.h"
#include "main_window.h"
#include "message_boxes.h"
#include "scoped_cursor.h"
#include "scoped_flag.h"
#include "window_title.h"

namespace {
constexpr int32_t kThinkingPause = 50;  // ms of hourglass before the computer chooses
constexpr int32_t kHintFlashes = 3;
}  // namespace

void TForm1::CellClick(TCell* view) {
    // A move, a reply or a take-back is still being shown: a click now
    // would start a second move inside the first.
    if (working_ || view == nullptr) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    // A click on an earlier position shown for review plays on from there.
    if (game_.Reviewed() >= 0 && !ContinueFromReview(view)) {
        return;
    }
    // The computer switch stays usable while the move is shown; the way of
    // play that decided who moved decides whether the computer answers, so
    // switching it on during player 2's move cannot give him a second move.
    const bool againstComputer = game_.PlayComputer();
    const int32_t side = view->Side();
    if (!game_.AcceptClick(side)) {
        return;
    }
    std::optional<ScopedFlag> replying;
    if (againstComputer) {
        replying.emplace(computerReplying_);
    }
    ShowMove(side, view->Number());
    if (!againstComputer || game_.Finished() || closeConfirmed_) {
        return;
    }
    ComputerReply();
}

// Files the move in the game at once (so that it is kept whatever happens
// next), then shows it ball by ball; the list and the title follow.
void TForm1::ShowMove(int32_t player, int32_t number) {
    {
        const ScopedFlag showing(showingMove_);
        game_.Play(player, number);
        TMoveRecord shown;
        Board->MakeMove(player, number, shown);
    }
    PresentGame();
}

void TForm1::ComputerReply() {
    TGameState position = game_.Position();
    position.ToMove = 2;
    const ScopedCursor hourglass(Qt::WaitCursor);  // while the computer is at work
    Delay(kThinkingPause);
    std::optional<int32_t> cell;
    if (PlaysMaster()) {
        cell = closeConfirmed_ ? std::nullopt : ThinkAsMaster(2);
    } else {
        Ai->Position = MoverSnapshot(position);
        cell = Ai->ChooseMove(AiDepth());
    }
    if (!cell) {
        return;  // stopped by a close or a new game: the person's move stays
    }
    ShowMove(2, *cell);
}

void TForm1::GameEnd(uint8_t result) {
    Board->Finished = true;
    UpdateTitle();
    if (closeConfirmed_) {
        // The person has already said to close: the window is hidden and
        // goes once this move is done, so there is nobody to tell.
        return;
    }
    TText text;
    switch (result) {
        case 1:
            text = [] { return tr("Победил игрок №1"); };
            break;
        case 2:
            text = [] { return tr("Победил игрок №2"); };
            break;
        case 3:
            text = [] { return tr("Ничья"); };
            break;
        default:
            return;
    }
    // The program's name, not the display name: a window manager may add
    // the display name to every title it shows.
    ShowNotice(this, ProgramTitle, text);
}

void TForm1::AddHistory(const TMoveRecord& record, int32_t player) {
    ShowMove(player, record.StartNumber);
}

void TForm1::mnBackClick() {
    // A take-back must neither start inside a running move nor inside
    // another take-back (Ctrl+Z repeats while held).
    if (working_ || game_.Moves() == 0) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    ReturnToLive();
    // The game forgets the move only once the board has taken it back.
    if (Board->UndoMove(game_.History()[static_cast<size_t>(game_.Moves())])) {
        game_.TakeBack();
    }
}

void TForm1::mnRedoClick() {
    if (working_ || !game_.NextRedo()) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    ReturnToLive();
    const TMoveRecord next = *game_.NextRedo();
    // A finished board stays finished while its moves are played again; the
    // move that ended the game ends it again.
    Board->Finished = false;
    ShowMove(next.Player, next.StartNumber);
    Board->Finished = game_.Finished();
}

bool TForm1::ContinueFromReview(const TCell* view) {
    // Only a click that would be a move in the reviewed position asks.
    if (!game_.ReviewClickWouldMove(view->Side())) {
        return false;
    }
    if (!AskYesNo(
            this, [] { return tr("Игра"); },
            [] { return tr("Продолжить игру с этой позиции? Ходы после неё будут удалены."); })) {
        return false;
    }
    game_.PlayOnFromReview(view->Side());
    return true;
}

// A cell key plays like a click on that cell of the row of the player to
// move: the person's row against the computer, and between two people the
// row whose turn it is, player 1's before the first move of a game.
void TForm1::PlayCellByKey(int number) {
    const int32_t player =
        game_.PlayComputer() || game_.PlayerToMove() == 0 ? 1 : game_.PlayerToMove();
    if (IsCellNumber(number)) {
        CellClick(Board->CellView[PlayerPit[player][number]]);
    }
}

// The player the hint is for, 0 when there is none to give: against the
// computer only the person on his turn; between two people the player to
// move, and player 1 before anyone has moved.
int32_t TForm1::HintSide() const {
    const int32_t toMove = game_.PlayerToMove();
    if (game_.PlayComputer()) {
        return toMove == 1 ? 1 : 0;
    }
    return toMove == 2 ? 2 : 1;
}

void TForm1::HintClick() {
    if (working_ || game_.Finished()) {
        return;
    }
    const int32_t side = HintSide();
    if (side == 0 || NonEmptyCells(game_.Position(), side) == 0) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    ReturnToLive();  // the hint is for the game, not for a reviewed position
    std::optional<int32_t> cell;
    {
        const ScopedCursor hourglass(Qt::WaitCursor);
        cell = ThinkAsMaster(side);
    }
    if (cell && IsCellNumber(*cell) && !closeConfirmed_) {
        ShowHint(side, *cell);
    }
}

void TForm1::ShowHint(int32_t side, int32_t number) {
    TCell* view = Board->CellView[PlayerPit[side][number]];
    const QString text = tr("Подсказка: лунка №%1").arg(number);
    QToolTip::showText(view->mapToGlobal(view->rect().center()), text, view);
    // A close answered during the flash ends it at once.
    FlashCell(view, kHintFlashes, [this](int32_t ms) {
        if (!closeConfirmed_) {
            Delay(ms);
        }
    });
}
