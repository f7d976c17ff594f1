#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>

#include "about_box.h"
#include "analysis_job.h"
#include "game_board.h"
#include "message_boxes.h"
#include "move_list.h"
#include "scoped_flag.h"

namespace {
const QString kTitle = QStringLiteral("Talvoro");
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 504;
}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(kTitle);
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    BuildMenu();
    FormCreate();
    Form2 = new TForm2(this);
    Help.SetMainWindow(this);
    game_.SetListener(this);
    PresentGame();
    // Key preview: the window sees every key press meant for it or its
    // children before the focused control does.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    ponder_.reset();  // joins its thread
    StopAnalysis();
    qApp->removeEventFilter(this);
    Help.Command(THelpSystem::kQuit, 0);
}

void TForm1::FormCreate() {
    // The application's title is not made its display name: Qt would
    // append that name to every other window's title ("Игра — Talvoro").
    // The notices take their caption from ProgramTitle() instead.

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Board = new TGameBoard(client);
    Board->move(0, 0);
    Board->OnCellClick = [this](TCell* view) { CellClick(view); };
    Board->OnGameEnd = [this](uint8_t result) { GameEnd(result); };
    Board->OnShown = [this] { LabelBoardViews(); };

    Ai = std::make_unique<TAi>();

    lvRep = new TMoveList(client);
    lvRep->setObjectName("lvRep");
    // Beside the board, with a one-pixel gap, down the whole client area.
    const int left = Board->width() + 1;
    lvRep->setGeometry(left, 0, kClientWidth - left, kClientHeight);
    connect(lvRep, &QTreeWidget::itemSelectionChanged, this, [this] { ReviewSelectedRow(); });

    // The game starts with MoveTop 1, play against the computer at the
    // first level, nothing begun: the game's own defaults.
    BeginnerLevel->setChecked(true);

    // A fixed frame, centred on the desktop.
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void TForm1::N8Click() {
    // Of all running work only the master's thinking gives way to a new game.
    if (!game_.GameStarted() || (working_ && !MayInterruptWork())) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    const ScopedFlag asking(askingNewGame_);
    if (!AskYesNo(
            this, [] { return tr("Игра"); },
            [] { return tr("Вы действительно хотите закончить текущую игру?"); })) {
        return;
    }
    if (Thinking()) {
        InterruptForNewGame();
        return;
    }
    StartNewGame();
}

void TForm1::StartNewGame() {
    StopAnalysis();
    analysed_.reset();
    Board->NewGame();
    game_.NewGame();  // the list empties and the board's lock opens with it
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_) {
        StopPondering();
        bool yes = false;
        {
            // Input handled in the pass that answers the question, before it
            // has returned here, is held off like input during a move:
            // nothing may start behind an exit the person has just confirmed.
            const ScopedFlag asking(working_);
            yes = AskYesNo(
                this, [] { return tr("Игра"); },
                [] { return tr("Вы действительно хотите закрыть программу?"); });
        }
        if (!yes) {
            event->ignore();
            UpdatePondering();
            return;
        }
        if (working_) {
            // A move or take-back is still on the call stack below us: let it
            // run to its end without pauses, then close from the event loop.
            event->ignore();
            closeConfirmed_ = true;
            StopThinking();
            Board->SkipPauses(true);
            hide();
            return;
        }
    }
    StopAnalysis();
    Help.Command(THelpSystem::kQuit, 0);
    event->accept();
}

void TForm1::FinishWork() {
    if (working_) {
        return;  // a command inside running work: the work's own end follows
    }
    if (closeConfirmed_) {
        QMetaObject::invokeMethod(this, &TForm1::CloseConfirmed, Qt::QueuedConnection);
        return;
    }
    StartPendingNewGame();
    UpdatePondering();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdatePondering();
}

void TForm1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    StopPondering();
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
