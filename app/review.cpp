// Review: any earlier position of the game, shown at once from the move
// list, and playing on from there.
//
// Only the views show the earlier position; the board's own position,
// History and MoveTop stay those of the game, so every command that works
// on the game finds it whole. Whatever changes the game first brings the
// live position back on the views.
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "cell_view.h"
#include "game_board.h"
#include "game_replay.h"
#include "main_window.h"
#include "message_boxes.h"

void TForm1::ReviewSelectedRow() {
    if (filling_) {
        return;
    }
    if (working_) {
        // Rows come and go while a move is shown; nothing is reviewed then.
        const QSignalBlocker quiet(lvRep);
        lvRep->clearSelection();
        return;
    }
    const QList<QTreeWidgetItem*> selected = lvRep->selectedItems();
    if (selected.isEmpty()) {
        ReturnToLive();
        return;
    }
    ReviewMoves(lvRep->indexOfTopLevelItem(selected.front()) + 1);
}

void TForm1::ReviewStart() {
    if (working_ || MoveTop <= 1) {
        return;
    }
    {
        const QSignalBlocker quiet(lvRep);
        lvRep->clearSelection();
        lvRep->setCurrentItem(nullptr);
    }
    ReviewMoves(0);
}

void TForm1::ReviewMoves(int32_t moves) {
    if (working_ || moves < 0) {
        return;
    }
    if (moves >= MoveTop - 1) {
        // The last row is the game as it stands.
        if (reviewed_ >= 0) {
            reviewed_ = -1;
            Board->ShowPosition(Board->State(1));
        }
        return;
    }
    Board->ShowPosition(PositionAfter(moves));
    reviewed_ = moves;
}

void TForm1::ReturnToLive() {
    if (reviewed_ < 0) {
        return;
    }
    reviewed_ = -1;
    Board->ShowPosition(Board->State(1));
    const QSignalBlocker quiet(lvRep);
    lvRep->clearSelection();
}

bool TForm1::ContinueFromReview(const TCell* view) {
    const int32_t moves = reviewed_;
    const int32_t side = view->Side();
    // Only a click that would be a move in the reviewed position asks.
    int32_t mover = side;
    if (PlayComputer) {
        if (side != 1 || moves % 2 != 0) {
            return false;
        }
    } else if (moves > 0) {
        mover = History[static_cast<size_t>(moves) + 1].Player;
        if (side != mover) {
            return false;
        }
    }
    if (!AskYesNo(
            this, QStringLiteral("Игра"),
            QStringLiteral("Продолжить игру с этой позиции? Ходы после неё будут удалены."))) {
        return false;
    }
    const TGameState position = PositionAfter(moves);
    reviewed_ = -1;
    Board->CopyPosition(position);
    Board->Finished = StateGameResult(position) != 0;
    {
        const QSignalBlocker quiet(lvRep);
        while (MoveTop - 1 > moves) {
            --MoveTop;
            delete lvRep->takeTopLevelItem(MoveTop - 1);
        }
        lvRep->clearSelection();
    }
    redo_.clear();
    if (moves == 0) {
        GameStarted = false;  // between two people the click decides who begins
    } else {
        CurPlayer = mover;
    }
    GameChanged();
    return true;
}

// The position after the first `moves` filed moves, played again from the start.
TGameState TForm1::PositionAfter(int32_t moves) const {
    TGameReplay replay;
    for (int32_t i = 1; i <= moves && i < MoveTop; ++i) {
        const TMoveRecord& move = History[static_cast<size_t>(i)];
        replay.Play(move.Player, move.StartNumber);
    }
    return replay.Position();
}
