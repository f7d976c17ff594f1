// Play on the board: the clicks and keys that the turn driver takes as
// moves, the moves and take-backs it has shown, the result, the hint, and
// the seats that the menu's choices put in the upper row.
#include <QApplication>
#include <QFileDialog>
#include <QToolTip>
#include <optional>

#include "cell_view.h"
#include "delay.h"
#include "engine_seat.h"
#include "flash_cell.h"
#include "game_board.h"
#include "language.h"
#include "main_window.h"
#include "message_boxes.h"
#include "net_play.h"
#include "saved_game.h"
#include "scoped_cursor.h"
#include "scoped_flag.h"
#include "window_title.h"

namespace {

// Publishes the running job for the lifetime of a scope, so that a close
// or a new game handled meanwhile can stop it.
class ScopedJob {
public:
    ScopedJob(TMasterJob*& slot, TMasterJob& job) : slot_(slot) { slot_ = &job; }
    ~ScopedJob() { slot_ = nullptr; }
    ScopedJob(const ScopedJob&) = delete;
    ScopedJob& operator=(const ScopedJob&) = delete;

private:
    TMasterJob*& slot_;
};

constexpr int32_t kThinkingPause = 50;        // ms of hourglass before the computer chooses
constexpr int32_t kComputersGamePause = 600;  // ms between two computers' moves
constexpr int32_t kHintFlashes = 3;
}  // namespace

void TForm1::CellClick(TCell* view) {
    if (view == nullptr || closeConfirmed_ || netPlay_->HoldsMoves()) {
        return;
    }
    const int32_t side = view->Side();
    const int32_t number = view->Number();
    // A click on an earlier position shown for review plays on from there.
    if (!driver_.Busy() && game_.Reviewed() >= 0) {
        ContinueFromReview(side, number);
        return;
    }
    SayWhyNotAllowed(driver_.PersonMove(side, number));
}

void TForm1::SayWhyNotAllowed(EPersonMove result) {
    if (result == EPersonMove::NotAllowed) {
        SaySign(tr("По турнирным правилам пустую лунку выбрать нельзя"));
    }
}

// The board shows the move the game has filed, ball by ball; the list and
// the title follow.
void TForm1::ShowMove(const TMoveRecord& move) {
    // A finished board stays finished while its moves are played again;
    // the move that ended the game ends it again.
    Board->Finished = false;
    TMoveRecord shown;
    Board->MakeMove(move.Player, move.StartNumber, shown);
    // The board's own end is the program's rules' end; the game says when
    // the tournament rules end it.
    if (!Board->Finished && game_.EndedAfter() == game_.Moves()) {
        GameEnd(static_cast<uint8_t>(game_.Result()));
    }
    Board->Finished = game_.Finished();
}

void TForm1::FlagFell(int32_t flagged, int32_t result) {
    netPlay_->FlagFell(flagged);  // the host's word ends a network game for both
    Board->Finished = true;
    PresentGame();
    if (closeConfirmed_) {
        return;
    }
    ShowNotice(this, ProgramTitle, [flagged, result] {
        const QString fell = tr("Время игрока №%1 истекло.").arg(flagged);
        return result == 3
                   ? fell + QLatin1Char(' ') +
                         tr("Игрок №%1 уже не может выиграть: ничья.").arg(OtherPlayer[flagged])
                   : fell + QLatin1Char(' ') + tr("Победил игрок №%1.").arg(result);
    });
}

void TForm1::Shown() {
    netPlay_->MovesFiled();
    PresentGame();
}

bool TForm1::ShowTakeBack(const TMoveRecord& move) {
    ReturnToLive();
    return Board->UndoMove(move);
}

// A move typed or clicked while the board was busy, and not played once it
// was free: the person sees that it was not played.
void TForm1::MoveRefused(int32_t side, int32_t number) {
    (void)side;
    (void)number;
    SaySign(game_.Finished() ? tr("Ход не сыгран: игра окончена")
                             : tr("Ход не сыгран: сейчас не ваша очередь"));
}

void TForm1::SaySign(const QString& text) {
    if (closeConfirmed_ || !isVisible()) {
        return;
    }
    QApplication::beep();
    QToolTip::showText(Board->mapToGlobal(Board->rect().center()), text, Board);
}

void TForm1::ThinkingChanged() {
    const bool thinking = driver_.ComputerThinking();
    if (thinking != hourglass_) {
        hourglass_ = thinking;
        if (thinking) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    }
    UpdateTitle();
}

void TForm1::BeforeComputerMoves() {
    if (netPlay_ != nullptr && netPlay_->Active()) {
        return;  // the peer's move is shown as soon as it comes
    }
    const bool computers = !driver_.Seat(1).IsPerson() && !driver_.Seat(2).IsPerson();
    Delay(computers ? kComputersGamePause : kThinkingPause);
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
    // the display name to every title it shows. The result's text is the
    // program's own; the score and the players are said below it.
    ShowNotice(this, ProgramTitle, text, ResultDetail());
}

// "Счёт 84 : 78" and who played: the lower row's player first.
TText TForm1::ResultDetail() const {
    const TFinalScore score = FinalScore(game_.Position());
    const QString first = PlayerNameOf(1);
    const QString second = PlayerNameOf(2);
    return [score, first, second] {
        return tr("Счёт %1 : %2").arg(score.Balls[1]).arg(score.Balls[2]) + QLatin1Char('\n') +
               tr("Игрок №1: %1; игрок №2: %2").arg(first, second);
    };
}

// The name the record gives the player: the opened game's, or the way of
// play's ("Вы", "Компьютер (уровень 3)", "Игрок №1").
QString TForm1::PlayerNameOf(int32_t player) const {
    const std::vector<TMoveRecord> moves = game_.FiledMoves();
    const int32_t first = moves.empty() ? 1 : moves.front().Player;
    const std::string tag = player == first ? "White" : "Black";
    for (const TRecordTag& opened : game_.OpenedTags()) {
        if (opened.Name == tag && !opened.Value.empty()) {
            return QString::fromStdString(opened.Value);
        }
    }
    return Translated(PlayerName(game_, player));
}

// Files `player`'s move from the record's start cell and shows it.
void TForm1::AddHistory(const TMoveRecord& record, int32_t player) {
    driver_.File(player, record.StartNumber);
}

void TForm1::mnBackClick() {
    if (netPlay_->TakeBackKey()) {
        return;  // the peer is asked
    }
    driver_.TakeBack();
}

void TForm1::mnRedoClick() {
    if (netPlay_->Active()) {
        return;  // a move taken back by agreement is not played again alone
    }
    driver_.Redo();
}

void TForm1::ContinueFromReview(int32_t side, int32_t number) {
    // Only a click that would be a move in the reviewed position, or that
    // the computer answers there, asks.
    if (!driver_.ReviewClickPlaysOn(side)) {
        return;
    }
    bool yes = false;
    {
        const TWork asking(*this);
        yes = AskYesNo(
            this, [] { return tr("Игра"); },
            [] { return tr("Продолжить игру с этой позиции? Ходы после неё будут удалены."); });
    }
    if (yes && !closeConfirmed_) {
        driver_.PlayOnFromReview(side, number);
    }
}

// A cell key plays like a click on that cell of the row of the person to
// move, player 1's before the first move between two people. A key that
// is no move now says so.
void TForm1::PlayCellByKey(int number) {
    if (!IsCellNumber(number) || closeConfirmed_ || netPlay_->HoldsMoves()) {
        return;
    }
    if (!driver_.Busy() && game_.Reviewed() >= 0) {
        ContinueFromReview(driver_.ReviewKeyRow(), number);
        return;
    }
    const EPersonMove result = driver_.PersonMove(0, number);
    if (result == EPersonMove::Ignored) {
        MoveRefused(0, number);
    }
    SayWhyNotAllowed(result);
}

void TForm1::HintClick() {
    if (driver_.Busy() || game_.Finished()) {
        return;
    }
    const int32_t side = driver_.PersonToMove();
    if (side == 0 || NonEmptyCells(game_.Position(), side) == 0) {
        return;
    }
    const TWork busy(*this);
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

std::optional<int32_t> TForm1::ThinkAsMaster(int32_t side) {
    // The master belongs to one thread at a time: its seat's thinking on
    // the person's time is joined here. What it stored stays in the table
    // for this search.
    if (TMasterSeat* seat = SeatedMaster()) {
        seat->EndPondering();
    }
    TMoveSearch search = MasterSearch;
    if (!search) {
        search = [master = &seats_.Master(), tables = tables_->Tables()](
                     const TGameState& state, const std::vector<TGameState>& earlier,
                     const TMasterLimits& limits) {
            TMasterLimits probing = limits;
            probing.Tables = tables.get();
            return master->ChooseMove(state, earlier, probing);
        };
    }
    TGameState position = game_.Position();
    position.ToMove = side;
    TMasterJob job(std::move(search), position, game_.EarlierPositions(), MoveTimeMs,
                   MasterThreads);
    const ScopedJob published(thinking_, job);
    return job.Wait();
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

// The upper row's seat follows the way of play and the level; the
// master's seat takes its time, cores and pondering as they are chosen.
void TForm1::SeatPlayers() {
    // In a network game the rows are this side's person and the peer.
    const bool netGame = netPlay_ != nullptr && netPlay_->Active();
    if (!computersGame_ && !netGame &&
        !TWindowSeats::Fits(driver_.Seat(2), game_.PlayComputer(), game_.Level())) {
        driver_.SetSeat(2, seats_.Make(game_.PlayComputer(), game_.Level(),
                                       [this] { return MasterOptions(); }));
    }
}
TMasterSeatOptions TForm1::MasterOptions() const {
    TMasterSeatOptions options;
    options.MoveTimeMs = MoveTimeMs;
    options.Threads = MasterThreads;
    options.Ponder = ponderOn_;
    options.StandIn = MasterSearch;
    options.Tables = tables_->Tables();
    return options;
}
TMasterSeat* TForm1::SeatedMaster() const {
    return dynamic_cast<TMasterSeat*>(&driver_.Seat(2));
}
// The master's time, cores or pondering were chosen anew.
void TForm1::MasterChoicesChanged() {
    if (TMasterSeat* master = SeatedMaster()) {
        master->OptionsChanged();
        driver_.Refresh();
    }
}
bool TForm1::Pondering() const {
    const TMasterSeat* master = SeatedMaster();
    return master != nullptr && master->Pondering();
}
const TPonder* TForm1::Ponder() const {
    const TMasterSeat* master = SeatedMaster();
    return master != nullptr ? master->Ponder() : nullptr;
}
// The person's time is the master's as well while the window is shown
// and nothing else searches; the driver says when the game allows it.
void TForm1::UpdatePondering() {
    driver_.SetPonderAllowed(isVisible() && !Analysing() && !closeConfirmed_ &&
                             thinking_ == nullptr);
}

void TForm1::ComputersAgainstLevel(ELevel level) {
    StartComputersGame(std::make_unique<TLevelSeat>(level));
}

void TForm1::ComputersAgainstEngine() {
    if (driver_.Busy()) {
        return;
    }
    QString path;
    {
        const TWork choosing(*this);
        path = QFileDialog::getOpenFileName(this, tr("Программа для игры"));
    }
    if (!path.isEmpty()) {
        StartComputersGame(std::make_unique<TEngineSeat>(
            path.toStdString(), MoveTimeMs, [this](std::function<void()> work) {
                QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
            }));
    }
}

void TForm1::StartComputersGame(std::unique_ptr<TSeat> opponent) {
    if (driver_.Busy()) {
        return;
    }
    {
        const TWork asking(*this);
        if (!ConfirmEndOfGame() || closeConfirmed_) {
            return;
        }
        StopAnalysis();
        analysed_.reset();
        computersGame_ = true;
        // Both seats are taken and the board set up before either moves.
        driver_.SetSeat(1, seats_.Make(true, ELevel::Master, [this] {
            TMasterSeatOptions options = MasterOptions();
            options.Ponder = false;  // nobody's time to think on
            return options;
        }));
        driver_.SetSeat(2, std::move(opponent));
        Board->NewGame();
        driver_.NewGame();
        mnComputersStop->setEnabled(true);
        UpdateTitle();
    }
}

void TForm1::StopComputersGame() {
    if (!computersGame_) {
        return;
    }
    computersGame_ = false;
    mnComputersStop->setEnabled(false);
    driver_.SetSeat(1, std::make_unique<TPersonSeat>());
    driver_.SetSeat(
        2, seats_.Make(game_.PlayComputer(), game_.Level(), [this] { return MasterOptions(); }));
    UpdateTitle();
}
