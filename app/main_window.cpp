#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>

#include "about_box.h"
#include "game_board.h"
#include "message_boxes.h"
#include "move_list_columns.h"
#include "scoped_flag.h"
#include "tables.h"
#include "window_keys.h"

namespace {
const QString kTitle = QStringLiteral("Talvoro");
const QString kQuestionCaption = QStringLiteral("Игра");
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 504;
constexpr int kInitialHistory = 200;

// Counts one more for the lifetime of a scope.
class ScopedCounter {
public:
    explicit ScopedCounter(int& count) : count_(count) { ++count_; }
    ~ScopedCounter() { --count_; }
    ScopedCounter(const ScopedCounter&) = delete;
    ScopedCounter& operator=(const ScopedCounter&) = delete;

private:
    int& count_;
};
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
    UpdateTitle();
    LabelBoardViews();
    SetUpLastingGames();
    // Key preview: the window sees every key press meant for it or its
    // children before the focused control does.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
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

    lvRep = new QTreeWidget(client);
    lvRep->setObjectName("lvRep");
    lvRep->setColumnCount(2);
    lvRep->setHeaderHidden(true);
    lvRep->setRootIsDecorated(false);
    lvRep->setIndentation(0);
    lvRep->setUniformRowHeights(true);
    lvRep->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvRep->setSelectionMode(QAbstractItemView::SingleSelection);
    FitMoveListColumns(lvRep);
    PlaceMoveList();

    MoveTop = 1;
    PlayComputer = true;
    GameStarted = false;
    History.assign(kInitialHistory, TMoveRecord{});
    AiDepth = 1;
    BeginnerLevel->setChecked(true);

    // A fixed frame, centred on the desktop.
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void TForm1::PlaceMoveList() {
    const int left = Board->width() + 1;
    lvRep->setGeometry(left, 0, kClientWidth - left, kClientHeight);
}

void TForm1::BuildMenu() {
    QMenu* N1 = menuBar()->addMenu(QStringLiteral("Игра"));
    N8 = N1->addAction(QStringLiteral("Начать новую игру"), this, &TForm1::N8Click);
    mnBack = N1->addAction(QStringLiteral("Вернуть ход"), this, &TForm1::mnBackClick);
    // The shortcuts of these come from the key handler; the menu only names them.
    mnRedo = N1->addAction(QStringLiteral("Повторить ход\tCtrl+Y"), this, &TForm1::mnRedoClick);
    mnHint = N1->addAction(QStringLiteral("Подсказка\tCtrl+H"), this, &TForm1::HintClick);
    N1->addSeparator();
    mnOpen = N1->addAction(QStringLiteral("Открыть партию…\tCtrl+O"), this, &TForm1::OpenClick);
    mnSave = N1->addAction(QStringLiteral("Сохранить партию…\tCtrl+S"), this, &TForm1::SaveClick);
    N1->addSeparator();
    N9 = N1->addAction(QStringLiteral("Играть с компьютером"), this, &TForm1::N9Click);
    N9->setCheckable(true);
    N9->setChecked(true);
    QMenu* N4 = N1->addMenu(QStringLiteral("Уровень компьютера"));
    auto* levels = new QActionGroup(this);
    levels->setExclusive(true);
    BeginnerLevel = N4->addAction(QStringLiteral("Начальный"), this, &TForm1::BeginnerLevelClick);
    MiddleLevel = N4->addAction(QStringLiteral("Средний"), this, &TForm1::MiddleLevelClick);
    HighLevel = N4->addAction(QStringLiteral("Высокий"), this, &TForm1::HighLevelClick);
    MasterLevel = N4->addAction(QStringLiteral("Мастер"), this, &TForm1::MasterLevelClick);
    for (QAction* level : {BeginnerLevel, MiddleLevel, HighLevel, MasterLevel}) {
        level->setCheckable(true);
        levels->addAction(level);
    }
    AddMoveTimeMenu(N1);
    N1->addSeparator();
    N7 = N1->addAction(QStringLiteral("Выход"), this, &TForm1::N7Click);

    QMenu* N2 = menuBar()->addMenu(QStringLiteral("Справка"));
    mnRules = N2->addAction(QStringLiteral("Справка"), this, &TForm1::mnRulesClick);
    N3 = N2->addAction(QStringLiteral("О программе"), this, &TForm1::N3Click);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A release seen while no shortcut runs comes after its press has
    // travelled all the way. One that arrives while a shortcut runs (the
    // server sends it during the work's pauses or while its question is
    // shown) forgets nothing: that press has still to travel to the parents.
    if (event->type() == QEvent::KeyRelease && shortcutDepth_ == 0) {
        keysInFlight_.clear();
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (target->window() == this && !IsPropagatedKey(key, target)) {
            if (shortcutDepth_ == 0) {
                keysInFlight_.clear();
            }
            keysInFlight_.push_back({key, key->key(), key->modifiers(), key->timestamp(), target});
            const TWindowKey* entry = FindWindowKey(key->key(), key->modifiers());
            if (entry != nullptr && (entry->repeats || !key->isAutoRepeat())) {
                const ScopedCounter running(shortcutDepth_);
                FormKeyDown(key->key(), key->modifiers());
            }
            if (entry != nullptr && entry->consumed) {
                return true;
            }
        }
    }
    // Apart from the cell keys, the key is not consumed: the focused control
    // still receives it.
    return QMainWindow::eventFilter(watched, event);
}

// A key press that a control leaves unhandled travels on to its parents,
// and the filter sees it again at each of them; it must count only once.
// Presses that arrive during the work (a second press, auto-repeat) are
// remembered beside the first, so none of them counts twice either.
bool TForm1::IsPropagatedKey(const QKeyEvent* event, const QWidget* target) const {
    for (const TKeyInFlight& key : keysInFlight_) {
        if (key.event == event && key.key == event->key() && key.modifiers == event->modifiers() &&
            key.timestamp == event->timestamp() && key.target && target->isAncestorOf(key.target)) {
            return true;
        }
    }
    return false;
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const TWindowKey* entry = FindWindowKey(key, modifiers);
    if (entry == nullptr) {
        return;
    }
    switch (entry->command) {
        case TKeyCommand::NewGame:
            N8Click();
            break;
        case TKeyCommand::TakeBack:
            mnBackClick();
            break;
        case TKeyCommand::PlayCell:
            PlayCellByKey(key - entry->firstKey + 1);
            break;
        case TKeyCommand::Redo:
            mnRedoClick();
            break;
        case TKeyCommand::Hint:
            HintClick();
            break;
        case TKeyCommand::Open:
            OpenClick();
            break;
        case TKeyCommand::Save:
            SaveClick();
            break;
        case TKeyCommand::ReviewStart:
            ReviewStart();
            break;
    }
}

void TForm1::N8Click() {
    // Of all running work only the master's thinking gives way to a new game.
    if (!GameStarted || (working_ && !MayInterruptWork())) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    const ScopedFlag asking(askingNewGame_);
    if (!AskYesNo(this, kQuestionCaption,
                  QStringLiteral("Вы действительно хотите закончить текущую игру?"))) {
        return;
    }
    if (Thinking()) {
        InterruptForNewGame();
        return;
    }
    StartNewGame();
}

void TForm1::StartNewGame() {
    ClearGameExtras();
    Board->NewGame();
    Board->Finished = false;
    MoveTop = 1;
    lvRep->clear();
    GameStarted = false;
    GameChanged();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_) {
        bool yes = false;
        {
            // Input handled in the pass that answers the question, before it
            // has returned here, is held off like input during a move:
            // nothing may start behind an exit the person has just confirmed.
            const ScopedFlag asking(working_);
            yes = AskYesNo(this, kQuestionCaption,
                           QStringLiteral("Вы действительно хотите закрыть программу?"));
        }
        if (!yes) {
            event->ignore();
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
