// Wiring of what makes games last: review from the list, the kept game
// and the settings.
#include <QAction>
#include <QTimer>
#include <QTreeWidget>

#include "game_board.h"

#include "main_window.h"
#include "scoped_flag.h"

void TForm1::SetUpLastingGames() {
    connect(lvRep, &QTreeWidget::itemSelectionChanged, this, [this] { ReviewSelectedRow(); });
    for (QAction* level : {BeginnerLevel, MiddleLevel, HighLevel, MasterLevel}) {
        connect(level, &QAction::triggered, this, [this] { KeepGame(); });
    }
}

void TForm1::RestoreSession() {
    RestoreSettings();
    keeping_ = true;
    QString why;
    if (!RestoreKeptGame(why)) {
        SetKeptGameAside(why);
        return;
    }
    // A run stopped during the computer's reply kept the person's move
    // alone; the computer answers it once the window is up, as it would
    // have, instead of leaving the person no move to make.
    if (PlayComputer && MoveTop % 2 == 0 && !Board->Finished &&
        History[static_cast<size_t>(MoveTop) - 1].Player == 1) {
        QTimer::singleShot(0, this, [this] { FinishInterruptedReply(); });
    }
}

void TForm1::FinishInterruptedReply() {
    if (working_ || !PlayComputer || MoveTop % 2 != 0 || Board->Finished) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    ReturnToLive();
    TMoveRecord record = History[static_cast<size_t>(MoveTop) - 1];
    ComputerReply(record);
}

void TForm1::ClearGameExtras() {
    ReturnToLive();
    redo_.clear();
    openedTags_.clear();
    openedResult_ = {};
}
