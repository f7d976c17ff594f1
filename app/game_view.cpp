// Presenting the game: the list, the board at rest, the check marks, the
// title and the views' labels follow every change of the game, and the
// list's selection reviews earlier positions.
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "analysis_graph.h"
#include "best_move_outline.h"
#include "board_labels.h"
#include "client_area.h"
#include "clock_text.h"
#include "game_analysis.h"
#include "game_board.h"
#include "main_window.h"
#include "move_list.h"
#include "window_title.h"

namespace {
constexpr int kClockHeight = 30;
// The analysis graph's least height below the list, which it shortens; a
// taller window gives it a quarter of the height.
constexpr int kGraphHeight = 150;
// The board and the side panel keep the first size's proportions: the
// board as large as the client area allows, the panel the rest beside it.
constexpr qreal kFirstClientWidth = TClientArea::kFirstWidth;
constexpr qreal kFirstClientHeight = TClientArea::kFirstHeight;
}  // namespace

void TForm1::MovesChanged(int32_t first) {
    // Kept the moment the game changes, before it is shown or announced.
    KeepGame();
    staleRowsFrom_ = std::min(staleRowsFrom_, first);
    if (PresentationWaits()) {
        return;
    }
    if (game_.Reviewed() < 0) {
        // A row left selected would no longer match the board.
        const QSignalBlocker quiet(lvRep);
        lvRep->clearSelection();
    }
    PresentGame();
}

void TForm1::StateChanged() {
    KeepGame();
    SeatPlayers();
    PresentGame();
    // The game ended, or its seats changed: the driver looks again.
    driver_.Refresh();
}

// While a move or a take-back is shown, the list and the title wait for
// the board; the end of that work presents the game.
bool TForm1::PresentationWaits() const {
    return driver_.Showing() || Board->Busy();
}

void TForm1::PresentGame() {
    if (PresentationWaits()) {
        return;
    }
    lvRep->ShowMoves(game_, staleRowsFrom_);
    staleRowsFrom_ = INT_MAX;
    ShowBoardOfGame();
    ShowChoices();
    UpdateTitle();
    LabelBoardViews();
    ShowAnalysisOfGame();
    ShowClocks();
}

// The list takes the whole column beside the board; on a clock, the upper
// row's clock stands above it and the lower row's below, as the rows do.
// From the top: player 2's clock, the list, the graph of an analysed game,
// player 1's clock; the clocks only on a clock.
void TForm1::PlaceSidePanel() {
    const QWidget* client = centralWidget();
    const qreal scale =
        std::min(client->width() / kFirstClientWidth, client->height() / kFirstClientHeight);
    Board->setGeometry(0, 0, static_cast<int>(std::lround(TGameBoard::kWidth * scale)),
                       static_cast<int>(std::lround(TGameBoard::kHeight * scale)));
    const int left = Board->width() + 1;
    const int width = client->width() - left;
    const int height = client->height();
    const bool clocks = game_.TimeControl().HasClock();
    const int clockHeight = clocks ? kClockHeight : 0;
    clockLabels_[2]->setGeometry(left, 0, width, clockHeight);
    clockLabels_[1]->setGeometry(left, height - clockHeight, width, clockHeight);
    clockLabels_[1]->setVisible(clocks);
    clockLabels_[2]->setVisible(clocks);
    const bool graph = graph_ != nullptr && !graph_->isHidden();
    const int graphHeight = graph ? std::max(kGraphHeight, height / 4) : 0;
    const int listHeight = height - 2 * clockHeight - (graph ? graphHeight + 1 : 0);
    lvRep->setGeometry(left, clockHeight, width, listHeight);
    if (graph) {
        graph_->setGeometry(left, height - clockHeight - graphHeight, width, graphHeight);
    }
    if (bestMove_ != nullptr) {  // the frame follows its cell to its new place
        ShowBestMove(analysed_ ? AnalysedMoveCount(game_, *analysed_) : 0);
    }
}

void TForm1::ShowClocks() {
    const bool clocks = game_.TimeControl().HasClock();
    if (clocks != clockLabels_[1]->isVisible()) {
        PlaceSidePanel();
    }
    const TGameClock& clock = driver_.Clock();
    const bool ticking = clocks && clock.Running() != 0 && !clock.Paused();
    if (ticking != clockTimer_->isActive()) {
        ticking ? clockTimer_->start() : clockTimer_->stop();
    }
    if (!clocks) {
        return;
    }
    for (int32_t player = 1; player <= 2; ++player) {
        QLabel* label = clockLabels_[player];
        const bool running = clock.Running() == player;
        const bool fallen = game_.LostOnTime() == player;
        label->setText(ClockText(clock.RemainingMs(player)));
        label->setToolTip(tr("Часы игрока №%1").arg(player));
        label->setStyleSheet(fallen    ? QStringLiteral("color: #b00000; font-weight: bold;")
                             : running ? QStringLiteral("background: #fff0a0; font-weight: bold;")
                                       : QString());
    }
}

// The views show the position under review, or the game as it stands,
// which the board then holds itself, with its lock of a finished game.
void TForm1::ShowBoardOfGame() {
    const int32_t reviewed = game_.Reviewed();
    if (reviewed >= 0) {
        Board->ShowPosition(game_.PositionAfter(reviewed));
        reviewShown_ = true;
        return;
    }
    const TGameState& live = game_.Position();
    if (Board->State(live.ToMove) != live) {
        Board->CopyPosition(live);
    } else if (reviewShown_) {
        Board->ShowPosition(live);
    }
    reviewShown_ = false;
    Board->Finished = game_.Finished();
}

void TForm1::SetUpPosition(const TGameState& position, bool finished) {
    game_.SetUpPosition(position, finished);
}

void TForm1::UpdateTitle() {
    TTitleState state;
    state.playComputer = game_.PlayComputer();
    state.finished = game_.Finished();
    // The computer moves unless it waits for the person after a take-back.
    state.computerReplying = !driver_.ComputerWaits();
    state.toMove = game_.PlayerToMove();
    state.computers = computersGame_;
    shownTitle_ = state;
    const QString title = WindowTitle(state);
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

void TForm1::LabelBoardViews() {
    LabelBoard(*Board, game_.PlayComputer());
}

void TForm1::lvRepCustomDrawItem(QTreeWidgetItem* row) {
    TMoveList::ColourRow(row);
}

void TForm1::ReviewSelectedRow() {
    if (driver_.Busy()) {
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
    if (driver_.Busy() || game_.Moves() == 0) {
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
    if (driver_.Busy() || moves < 0) {
        return;
    }
    driver_.Review(moves);
}

void TForm1::ReturnToLive() {
    if (game_.Reviewed() < 0) {
        return;
    }
    {
        const QSignalBlocker quiet(lvRep);
        lvRep->clearSelection();
    }
    driver_.Review(-1);
}
