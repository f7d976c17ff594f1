#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "about_box.h"
#include "analysis_job.h"
#include "client_area.h"
#include "game_board.h"
#include "language.h"
#include "message_boxes.h"
#include "move_list.h"
#include "net_play.h"
#include "player_panel.h"
#include "scoped_flag.h"
#include "window_title.h"

namespace {
const QString kTitle = QStringLiteral("Talvoro");
constexpr int kClockTickMs = 100;
}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), driver_(game_) {
    setObjectName("Form1");
    setWindowTitle(kTitle);
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    tables_ = new TWindowTables(this);
    BuildMenu();
    FormCreate();
    Form2 = new TForm2(this);
    Help.SetMainWindow(this);
    game_.SetListener(this);
    driver_.SetListener(this);
    SeatPlayers();
    PresentGame();
    // Key preview: the window sees every key press meant for it or its
    // children before the focused control does.
    keyPreview_ = std::make_unique<TKeyPreview>(
        this, [this](int key, Qt::KeyboardModifiers modifiers) { FormKeyDown(key, modifiers); });
}

TForm1::~TForm1() {
    driver_.Freeze();  // the seats' threads are joined with the driver
    driver_.SetListener(nullptr);
    keyPreview_.reset();
    StopAnalysis();
    Help.Command(THelpSystem::kQuit, 0);
}

void TForm1::FormCreate() {
    // The application's title is not made its display name: Qt would
    // append that name to every other window's title ("Игра — Talvoro").
    // The notices take their caption from ProgramTitle() instead.

    // The client area starts at 800 x 504 and may grow; the board and the
    // side panel follow it (PlaceSidePanel).
    auto* client = new TClientArea(this);
    client->resize(client->sizeHint());
    setCentralWidget(client);

    Board = new TGameBoard(client);
    Board->move(0, 0);
    Board->OnCellClick = [this](TCell* view) { CellClick(view); };
    Board->OnGameEnd = [this](uint8_t result) { GameEnd(result); };
    Board->OnShown = [this] { LabelBoardViews(); };

    Ai = std::make_unique<TAi>();

    lvRep = new TMoveList(client);
    lvRep->setObjectName("lvRep");
    // Beside the board, with a one-pixel gap, down the whole client area;
    // the players' cards, when shown, take its top and bottom.
    players_ = std::make_unique<TPlayerPanel>(client);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kClockTickMs);
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        driver_.CheckClock();
        ShowClocks();
    });
    PlaceSidePanel();
    client->OnResized = [this] { PlaceSidePanel(); };
    connect(lvRep, &QTreeWidget::itemSelectionChanged, this, [this] { ReviewSelectedRow(); });

    // The game starts with MoveTop 1, play against the computer at the
    // first level, nothing begun: the game's own defaults.
    BeginnerLevel->setChecked(true);

    // The first size is the client area's own, centred on the desktop.
    resize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void TForm1::N8Click() {
    // Of all running work only the master's hint gives way to a new game;
    // its thinking for a move is stopped by the new game itself.
    if (!game_.GameStarted() || (driver_.Busy() && !MayInterruptWork())) {
        return;
    }
    const TWork busy(*this);
    const ScopedFlag asking(askingNewGame_);
    if (!AskYesNo(
            this, [] { return tr("Игра"); },
            [] { return tr("Вы действительно хотите закончить текущую игру?"); })) {
        return;
    }
    netPlay_->Disconnect();  // a new game here ends the one over the network
    if (thinking_ != nullptr) {
        InterruptForNewGame();
        return;
    }
    StartNewGame();
}

void TForm1::StartNewGame() {
    StopAnalysis();
    analysed_.reset();
    Board->NewGame();
    driver_.NewGame();  // the list empties and the board's lock opens with it
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_) {
        const bool busy = driver_.Busy();
        bool yes = false;
        {
            // Input handled in the pass that answers the question, before it
            // has returned here, is held off like input during a move:
            // nothing may start behind an exit the person has just confirmed.
            const TTurnDriver::THold asking(driver_);
            driver_.SetPonderAllowed(false);
            yes = AskYesNo(
                this, [] { return tr("Игра"); },
                [] { return tr("Вы действительно хотите закрыть программу?"); });
            if (yes) {
                closeConfirmed_ = true;
                driver_.Freeze();
            }
        }
        if (!yes) {
            event->ignore();
            UpdatePondering();
            return;
        }
        if (busy || driver_.Busy()) {
            // A move or take-back is still on the call stack below us: let it
            // run to its end without pauses, then close from the event loop.
            event->ignore();
            StopThinking();
            Board->SkipPauses(true);
            hide();
            return;
        }
    }
    driver_.Freeze();
    StopAnalysis();
    Help.Command(THelpSystem::kQuit, 0);
    event->accept();
}

// Releasing the hold lets the driver go on, which ends in Rested().
TForm1::TWork::~TWork() {
    hold_.reset();
}

void TForm1::Rested() {
    ShowClocks();
    FinishWork();
}

void TForm1::FinishWork() {
    if (driver_.Busy()) {
        return;  // a command inside running work: the work's own end follows
    }
    if (closeConfirmed_) {
        if (!closeQueued_ && !isVisible()) {
            closeQueued_ = true;
            QMetaObject::invokeMethod(this, &TForm1::CloseConfirmed, Qt::QueuedConnection);
        }
        return;
    }
    StartPendingNewGame();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdatePondering();
}

void TForm1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    UpdatePondering();
}

// The window was hidden when the close was confirmed, so closing it now
// hides no window, and the application does not see its last window go:
// the program ends here instead.
void TForm1::CloseConfirmed() {
    if (close() && QGuiApplication::quitOnLastWindowClosed()) {
        QCoreApplication::quit();
    }
}

void TForm1::N7Click() {
    close();
}

void TForm1::N3Click() {
    if (Form2 != nullptr && !Form2->isVisible()) {
        Form2->ShowModal();
    }
}

void TForm1::mnRulesClick() {
    Help.Command(THelpSystem::kContents, 0);
}

void TForm1::StopThinking() {
    if (thinking_ != nullptr) {
        thinking_->Stop();
    }
}
bool TForm1::MayInterruptWork() const {
    return thinking_ != nullptr && !askingNewGame_ && !newGamePending_ && !closeConfirmed_;
}
// The new game waits until the interrupted reply or hint has unwound: the
// position must not change under the code that started the thinking.
void TForm1::InterruptForNewGame() {
    if (closeConfirmed_) {
        return;
    }
    newGamePending_ = true;
    StopThinking();
}
void TForm1::StartPendingNewGame() {
    if (!newGamePending_) {
        return;
    }
    newGamePending_ = false;
    const TWork busy(*this);
    StartNewGame();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    if (event->type() == QEvent::WindowStateChange) {
        ShowViewChoices();
    }
    QMainWindow::changeEvent(event);
}

// Everything the window says: the menu, the title, the views' labels, the
// list's rows as a screen reader reads them, the analysis in their tool
// tips, and the help if it is open. The about box, the boxes and the
// analysis's progress window say their own texts again themselves.
void TForm1::Retranslate() {
    RetranslateMenu();
    ShowLanguage();
    // The title as it stands: during a move it waits for the board.
    setWindowTitle(WindowTitle(shownTitle_));
    LabelBoardViews();
    lvRep->Relabel();
    if (analysed_) {
        lvRep->ShowAnalysis(game_, &*analysed_);
    }
    Help.Retranslate();
}
