// Playing again the moves that take-backs removed.
#include "game_board.h"
#include "main_window.h"
#include "scoped_flag.h"
#include "tables.h"

void TForm1::mnRedoClick() {
    if (working_ || redo_.empty()) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    ReturnToLive();
    const TMoveRecord next = redo_.back();
    // A finished board stays finished while its moves are played again; the
    // move that ended the game ends it again.
    const bool finished = Board->Finished;
    Board->Finished = false;
    TMoveRecord record;
    Board->MakeMove(next.Player, next.StartNumber, record);
    Board->Finished = Board->Finished || finished;
    AddHistory(record, next.Player);
    CurPlayer = OtherPlayer[next.Player];
    GameStarted = true;
}

void TForm1::NoteFiledMove(const TMoveRecord& record) {
    if (filling_) {
        return;
    }
    justFiled_ = true;
    // The very move that was taken back keeps the rest redoable; any other
    // move starts a new line of play.
    if (!redo_.empty() && redo_.back().Player == record.Player &&
        redo_.back().StartNumber == record.StartNumber) {
        redo_.pop_back();
    } else {
        redo_.clear();
    }
}

void TForm1::NoteTakenBack(const TMoveRecord& record) {
    redo_.push_back(record);
}
