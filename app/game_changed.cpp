// What follows every change of the game the person can see.
#include <QSignalBlocker>
#include <QTreeWidget>

#include "main_window.h"

void TForm1::GameChanged() {
    if (filling_) {
        return;
    }
    if (reviewed_ < 0) {
        // A row left selected would no longer match the board.
        const QSignalBlocker quiet(lvRep);
        lvRep->clearSelection();
    }
    UpdateTitle();
    LabelBoardViews();
    KeepGame();
}
