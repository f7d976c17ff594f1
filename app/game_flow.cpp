// The game flow: whose click is a move, the computer's reply, the result.
#include <QApplication>
#include <optional>

#include "ai_snapshot.h"
#include "cell_view.h"
#include "delay.h"
#include "game_board.h"
#include "main_window.h"
#include "message_boxes.h"
#include "scoped_cursor.h"
#include "scoped_flag.h"
#include "tables.h"
#include "window_title.h"

void TForm1::CellClick(TCell* view) {
    // A move, a reply or a take-back is still being shown: a click now
    // would start a second move inside the first.
    if (working_ || view == nullptr) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    // A click on an earlier position shown for review plays on from there.
    if (reviewed_ >= 0 && !ContinueFromReview(view)) {
        return;
    }

    const int32_t number = view->Number();
    const int32_t side = view->Side();
    if (Board->Finished) {
        return;
    }
    // The computer switch stays usable while the move is shown; the way of
    // play that decided who moved decides whether the computer answers, so
    // switching it on during player 2's move cannot give him a second move.
    const bool againstComputer = PlayComputer;
    if (againstComputer) {
        if (side == 2) {
            return;
        }
        CurPlayer = ((MoveTop + 1) % 2) + 1;
    } else if (!GameStarted) {
        CurPlayer = side;
    }
    GameStarted = true;
    if (side != CurPlayer) {
        return;
    }

    TMoveRecord record;
    Board->MakeMove(side, number, record);
    // The turn passes before the move is filed: the filing shows the
    // person whose turn it now is. Against the computer that is the
    // computer, answering at once.
    CurPlayer = OtherPlayer[CurPlayer];
    std::optional<ScopedFlag> replying;
    if (againstComputer) {
        replying.emplace(computerReplying_);
    }
    AddHistory(record, side);

    if (!againstComputer || Board->Finished || closeConfirmed_) {
        return;
    }
    ComputerReply(record);
}

void TForm1::ComputerReply(TMoveRecord& record) {
    Ai->Position = MoverSnapshot(Board->State(2));
    {
        const ScopedCursor hourglass(Qt::WaitCursor);  // while the computer is at work
        Delay(50);
        const std::optional<int32_t> cell = PlaysMaster() ? MasterReply() : Ai->ChooseMove(AiDepth);
        if (!cell) {
            return;  // stopped by a close or a new game: the person's move stays
        }
        Board->MakeMove(2, *cell, record);
        CurPlayer = OtherPlayer[CurPlayer];
        AddHistory(record, 2);
    }
}

void TForm1::GameEnd(uint8_t result) {
    Board->Finished = true;
    UpdateTitle();
    if (closeConfirmed_) {
        // The person has already said to close: the window is hidden and
        // goes once this move is done, so there is nobody to tell.
        return;
    }
    QString text;
    switch (result) {
        case 1:
            text = QStringLiteral("Победил игрок №1");
            break;
        case 2:
            text = QStringLiteral("Победил игрок №2");
            break;
        case 3:
            text = QStringLiteral("Ничья");
            break;
        default:
            return;
    }
    // The program's name, not the display name: a window manager may add
    // the display name to every title it shows.
    ShowNotice(this, ProgramTitle(), text);
}

void TForm1::N9Click() {
    PlayComputer = !PlayComputer;
    N9->setChecked(PlayComputer);
    GameChanged();
}

void TForm1::BeginnerLevelClick() {
    AiDepth = 1;
    BeginnerLevel->setChecked(true);
}

void TForm1::MiddleLevelClick() {
    AiDepth = 3;
    MiddleLevel->setChecked(true);
}

void TForm1::HighLevelClick() {
    AiDepth = 5;
    HighLevel->setChecked(true);
}
