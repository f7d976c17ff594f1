// Presenting the game: the list, the board at rest, the check marks, the
// title and the views' labels follow every change of the game, and the
// list's selection reviews earlier positions.
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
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
#include "game_line.h"
#include "language.h"
#include "main_window.h"
#include "move_list.h"
#include "net_play.h"
#include "player_card.h"
#include "player_panel.h"
#include "saved_game.h"
#include "seat_name.h"
#include "window_title.h"

namespace {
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
    ShowPlayers();
    ShowClocks();
}

// The list takes the whole column beside the board; the players' cards,
// when shown, stand at its top and bottom as the rows do, the upper row's
// player above. From the top: the upper card, the game line, the list,
// the graph of an analysed game, the lower card.
void TForm1::PlaceSidePanel() {
    const QWidget* client = centralWidget();
    const qreal scale =
        std::min(client->width() / kFirstClientWidth, client->height() / kFirstClientHeight);
    Board->setGeometry(0, 0, static_cast<int>(std::lround(TGameBoard::kWidth * scale)),
                       static_cast<int>(std::lround(TGameBoard::kHeight * scale)));
    const int left = Board->width() + 1;
    const QRect rest =
        players_->Place(PanelShape(), QRect(left, 0, client->width() - left, client->height()));
    const bool graph = graph_ != nullptr && !graph_->isHidden();
    const int graphHeight = graph ? std::max(kGraphHeight, client->height() / 4) : 0;
    lvRep->setGeometry(rest.left(), rest.top(), rest.width(),
                       rest.height() - (graph ? graphHeight + 1 : 0));
    if (graph) {
        graph_->setGeometry(rest.left(), rest.bottom() + 1 - graphHeight, rest.width(),
                            graphHeight);
    }
    if (bestMove_ != nullptr) {  // the frame follows its cell to its new place
        ShowBestMove(analysed_ ? AnalysedMoveCount(game_, *analysed_) : 0);
    }
}

TPlayerPanelShape TForm1::PanelShape() const {
    // Names of their own: from a file not written here, of the friend on
    // the network, of two computers. A game saved here and opened again
    // looks as it did when it was saved.
    const auto named = [this] {
        if (!game_.OpenedTags().empty()) {
            return NamesItsPlayers(game_.OpenedTags());
        }
        for (int32_t player = 1; player <= 2; ++player) {
            if (CardName(player) != Translated(PlayerName(game_, player))) {
                return true;
            }
        }
        return false;
    };
    return PlayerPanelShape(
        centralWidget()->size(), QSize(TClientArea::kFirstWidth, TClientArea::kFirstHeight),
        game_.TimeControl().HasClock(), named(), !players_->LineText().isEmpty(), Board->Turned());
}

const QLabel* TForm1::ClockLabel(int32_t player) const {
    return players_->Card(player)->ClockLabel();
}

void TForm1::ShowClocks() {
    const bool clocks = game_.TimeControl().HasClock();
    if (PanelShape() != players_->Placed()) {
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
        players_->Card(player)->ShowClock(ClockText(clock.RemainingMs(player)),
                                          clock.Running() == player, game_.LostOnTime() == player);
    }
}

// The counts are those of the position shown: under review the reviewed
// one, else the board's, which follow a move ball by ball.
void TForm1::ShowPlayers() {
    if (players_ == nullptr) {
        return;  // the board may show a position before the panel is made
    }
    const bool waits = PresentationWaits();
    const bool reviewed = game_.Reviewed() >= 0;
    const TGameState* shown = reviewed ? &game_.PositionAfter(game_.Reviewed()) : nullptr;
    for (int32_t player = 1; player <= 2; ++player) {
        TPlayerCard* card = players_->Card(player);
        TPlayerCardState state = card->Shown();
        state.Base = shown != nullptr ? shown->Bases[player] : Board->BaseCount[player];
        state.Tuz = shown != nullptr ? shown->Tuz[player] : Board->Tuz[player];
        if (!waits) {
            state.Name = CardName(player);
            state.ToMove = !reviewed && driver_.ToMove() == player;
        }
        card->Show(state);
    }
    // Another line may take more or less room, or none.
    if (!waits && players_->ShowLine(GameLineText())) {
        PlaceSidePanel();
    }
}

// The record's name for the player; in a network game «Вы» and the
// friend's own name, and the computers' in a game between them.
QString TForm1::CardName(int32_t player) const {
    if (const TRemoteGame* remote = netPlay_->Remote(); remote != nullptr) {
        if (player == remote->LocalSide()) {
            return Translated(TMessage(TALVORO_TEXT("SavedGame", "Вы")));
        }
        const std::string& peer = remote->Session().PeerName();
        return peer.empty() ? tr("Соперник по сети") : QString::fromStdString(peer);
    }
    if (computersGame_) {
        return SeatName(driver_.Seat(player));
    }
    return PlayerNameOf(player);
}

QString TForm1::GameLineText() const {
    QStringList lines;
    if (const QString where = PlaceAndDateText(game_.OpenedTags()); !where.isEmpty()) {
        lines << where;
    }
    if (game_.Finished()) {
        TResultLine result;
        result.Result = game_.Result();
        if (result.Result == 1 || result.Result == 2) {
            result.WinnerName = CardName(result.Result);
        }
        result.OnTime = game_.LostOnTime() != 0;
        const TFinalScore score = FinalScore(game_.Position());
        std::copy(std::begin(score.Balls), std::end(score.Balls), std::begin(result.Balls));
        lines << ResultText(result);
    }
    return lines.join(QLatin1Char('\n'));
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
    state.reviewed = game_.Reviewed();
    if (state.reviewed > 0) {
        // Numbered as the list numbers its rows: a pair of moves a number.
        const TMoveRecord& last = game_.History()[static_cast<size_t>(state.reviewed)];
        state.reviewedNumber =
            last.Player == 1 ? state.reviewed / 2 + 1 : (state.reviewed - 1) / 2 + 1;
        if (const QTreeWidgetItem* row = lvRep->topLevelItem(state.reviewed - 1)) {
            state.reviewedMove = row->text(1);
        }
    }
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
    ShowPlayers();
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
