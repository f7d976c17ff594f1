// Whose turn it is and what each view holds, in words: the window's title,
// and the tool tips and accessible names of the board's views.
#include "board_labels.h"
#include "cell_view.h"
#include "game_board.h"
#include "main_window.h"
#include "tables.h"
#include "window_title.h"

void TForm1::UpdateTitle() {
    TTitleState state;
    state.playComputer = PlayComputer;
    state.gameStarted = GameStarted;
    state.finished = Board->Finished;
    state.computerReplying = computerReplying_;
    state.curPlayer = CurPlayer;
    state.moveTop = MoveTop;
    const QString title = WindowTitle(state);
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

void TForm1::LabelBoardViews() {
    LabelBoard(*Board, PlayComputer);
}

// A cell key plays like a click on that cell of the row of the player to
// move: the person's row against the computer, and between two people the
// row whose turn it is, player 1's before the first move of a game.
void TForm1::PlayCellByKey(int number) {
    const int32_t player = PlayComputer || !GameStarted ? 1 : CurPlayer;
    if (!IsPlayer(player) || !IsCellNumber(number)) {
        return;
    }
    CellClick(Board->CellView[PlayerPit[player][number]]);
}
