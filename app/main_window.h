// The main window: it presents the game (game/game.h) with the board, the
// list of moves, the menus and the boxes, and animates its moves.
//
// The game is the one record of the state: the window keeps no copy of
// it. Who plays each row is a seat of the turn driver (game/turn_driver.h),
// which asks the seat to move whose turn it is, files the move and has the
// window show it; the window passes the person's clicks and keys on and
// chooses the seats from the menu. The board's pauses keep handling window
// events, so input can arrive while a move is shown: the driver holds it
// off in one place, and a command of the window holds the game the same
// way while it asks or shows something (TWork). The master thinks on a
// worker thread, so every command works while it thinks: a take-back or a
// new game stops it first.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "ai.h"
#include "computer_seats.h"
#include "game.h"
#include "game_analysis.h"
#include "help_window.h"
#include "master_job.h"
#include "message_boxes.h"
#include "ponder.h"
#include "turn_driver.h"
#include "window_keys.h"
#include "window_seats.h"
#include "window_tables.h"
#include "window_title.h"

class QAction;
class QActionGroup;
class QMenu;
class QKeyEvent;
class QLabel;
class QTimer;
class QTreeWidgetItem;
class TAnalysisGraph;
class TAnalysisJob;
class TBestMoveOutline;
class TCell;
class TForm2;
class TGameBoard;
class TMoveList;
class TNetPlay;
class TPlayerPanel;
struct TPlayerPanelShape;

class TForm1 : public QMainWindow, private TGameListener, private TTurnListener {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The game this window shows, and who plays it.
    const TGame& Game() const { return game_; }
    const TTurnDriver& Driver() const { return driver_; }

    TGameBoard* Board = nullptr;  // the board panel, owned by the window
    std::unique_ptr<TAi> Ai;      // the computer opponent of the three levels
    // The game's values under their old names.
    int32_t CurPlayer() const { return game_.CurPlayer(); }     // whose click is taken next
    int32_t MoveTop() const { return game_.MoveTop(); }         // where the next move is filed
    bool PlayComputer() const { return game_.PlayComputer(); }  // the computer plays row 2
    bool GameStarted() const { return game_.GameStarted(); }    // a click of this game was taken
    const std::vector<TMoveRecord>& History() const { return game_.History(); }  // from entry 1
    int32_t AiDepth() const { return LookAhead(game_.Level()); }  // 1, 3 or 5; 0 for the master

    TMoveList* lvRep = nullptr;  // the list of moves
    TForm2* Form2 = nullptr;     // the about box
    THelpSystem Help;

    // Game flow.
    void CellClick(TCell* view);
    void GameEnd(uint8_t result);
    void N9Click();             // switches between the computer and two people
    void BeginnerLevelClick();  // the level commands
    void MiddleLevelClick();
    void HighLevelClick();
    void MasterLevelClick();
    void MoveTimeClick(int64_t ms);  // the master's thinking time, one of the menu's
    void HintClick();
    bool PlaysMaster() const { return game_.Level() == ELevel::Master; }
    int64_t MoveTimeMs = 1000;
    // Replaces the master's search when set; for tests.
    TMoveSearch MasterSearch;
    // Takes the remembered level and thinking time, and remembers every
    // later choice of them; the program calls it, tests do not.
    void RestoreChoices();
    // True while two computers play each other.
    bool ComputersPlay() const { return computersGame_; }
    // True while the master thinks for a reply or a hint.
    bool Thinking() const { return thinking_ != nullptr || driver_.ComputerThinking(); }
    // Threads of the master's search, one of the menu's 1..MaxMasterThreads().
    int32_t MasterThreads = DefaultMasterThreads();
    void ThreadsClick(int32_t threads);
    static int32_t MaxMasterThreads() { return TWindowSeats::MaxThreads(); }
    static int32_t DefaultMasterThreads() { return TWindowSeats::DefaultThreads(); }
    // Thinking on the person's time, switched by the menu's item.
    void PonderClick(bool on);
    bool PonderOn() const { return ponderOn_; }
    // The master's opening book, switched by the menu's item.
    void BookClick(bool on);
    bool BookOn() const { return seats_.BookOn(); }
    // True while the master thinks on the person's time. Never with a
    // stand-in for the master (MasterSearch): it has no table to warm.
    bool Pondering() const;
    const TPonder* Ponder() const;

    // Move history: files `player`'s move from the record's start cell and
    // shows it; takes the last filed move back.
    void AddHistory(const TMoveRecord& record, int32_t player);
    void mnBackClick();

    // Menu commands.
    void N8Click();  // new game, after asking
    void N7Click();  // exit
    void N3Click();  // about box
    void mnRulesClick();

    // Games that last. RestoreSession reads the settings and the kept game
    // and from then on keeps both; a window that never calls it stores
    // nothing.
    void RestoreSession();
    void OpenClick();
    void SaveClick();
    bool OpenGameFile(const QString& path);
    bool SaveGameFile(const QString& path);
    void mnRedoClick();
    // Shows the position after `moves` filed moves; 0 is the start.
    void ReviewMoves(int32_t moves);
    // The number of moves of the position shown, or -1 for the live one.
    int32_t ReviewedMoves() const { return game_.Reviewed(); }
    // The moves a take-back removed, the next one to play again last.
    const std::vector<TMoveRecord>& RedoMoves() const { return game_.RedoMoves(); }

    // The analysis of the game (analysis_view.cpp): the master judges every
    // move on worker threads while the window goes on; the marks, the
    // scores and the graph show for the moves the game still shares with
    // the analysed ones.
    void AnalyseClick();
    bool Analysing() const { return analysing_ != nullptr; }
    TAnalysisJob* AnalysisJob() const { return analysing_.get(); }
    const std::optional<TAnalysedGame>& Analysed() const { return analysed_; }
    TAnalysisGraph* Graph() const { return graph_; }
    TBestMoveOutline* BestMoveOutline() const { return bestMove_; }
    // A fixed depth for the analysis instead of a time a position; for tests.
    int32_t AnalysisDepth = 0;

    // True while a move or a take-back is being shown, or a command holds
    // the game.
    bool Working() const { return driver_.Busy(); }

    // Puts a composed position on the board in place of the game's, and
    // whether the game is over; the moves filed stay. For tests of
    // positions that play seldom reaches.
    void SetUpPosition(const TGameState& position, bool finished = false);

    // Shows in the title whose turn it is.
    void UpdateTitle();
    // The players' cards beside the rows and the line of the game's event
    // and result; the clock's label of `player`, on his card.
    const TPlayerPanel& Players() const { return *players_; }
    const QLabel* ClockLabel(int32_t player) const;

    QAction* N8 = nullptr;
    QAction* mnBack = nullptr;
    QAction* mnRedo = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnSave = nullptr;
    QAction* N9 = nullptr;
    // "Компьютер против компьютера": the master against each level, against
    // an engine program, and the end of such a game.
    std::vector<QAction*> ComputersItems;
    QAction* mnComputersEngine = nullptr;
    // "Правила": the program's own and the tournament rules.
    QAction* mnProgramRules = nullptr;
    QAction* mnTournamentRules = nullptr;
    // "Часы": none, the presets, one's own, and the pause.
    std::vector<QAction*> ClockItems;  // none, 60 min, 20 min, 5 min + 3 s, one's own
    QAction* mnPause = nullptr;
    QAction* mnComputersStop = nullptr;
    QAction* mnTables = nullptr;  // "Эндшпильные таблицы…"
    QAction* mnBook = nullptr;    // "Дебютная книга"
    // "Игра по сети": a game with a friend on another computer.
    TNetPlay* NetPlay() const { return netPlay_; }
    QAction* BeginnerLevel = nullptr;
    QAction* MiddleLevel = nullptr;
    QAction* HighLevel = nullptr;
    QAction* MasterLevel = nullptr;
    QAction* mnHint = nullptr;
    QAction* mnAnalyse = nullptr;
    std::vector<QAction*> MoveTimes;    // "Время на ход", in menu order
    QAction* mnPonder = nullptr;        // "Думать в ваше время"
    std::vector<QAction*> ThreadItems;  // "Ядра процессора": 1, 2, … in menu order
    QAction* N7 = nullptr;
    QAction* mnRules = nullptr;
    QAction* N3 = nullptr;
    std::vector<QAction*> LanguageItems;  // "Язык", in the order of LanguageCodes()
    QAction* mnFullScreen = nullptr;      // "Вид": the window over the whole screen
    QAction* mnTurnBoard = nullptr;       // "Вид": the board turned round
    QAction* mnCopy = nullptr;            // "Вид": the game as record text to the clipboard
    QAction* mnPaste = nullptr;           // "Вид": a game from the clipboard
    QAction* mnPicture = nullptr;         // "Вид": the position as a picture

    // The game as record text on the clipboard, a game opened from the
    // clipboard's text, and the board saved as a picture (game_files.cpp).
    void CopyClick();
    void PasteClick();
    bool PasteGameText(const QString& text);
    void SavePictureClick();
    bool SavePicture(const QString& path);

    // Speaks `code` ("ru", "kk", "en") from now on, as the menu "Язык"
    // does, and remembers it when the choices are remembered.
    void LanguageClick(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A command of the window at work: the game is held meanwhile, and
    // what waited for the command (a close, a new game) follows its end.
    class TWork {
    public:
        explicit TWork(TForm1& form) : form_(form), hold_(form.driver_) {}
        ~TWork();
        TWork(const TWork&) = delete;
        TWork& operator=(const TWork&) = delete;

    private:
        TForm1& form_;
        std::optional<TTurnDriver::THold> hold_;
    };

    // The window (main_window.cpp).
    void FormCreate();
    void StartNewGame();
    void FinishWork();
    void CloseConfirmed();
    // The seats follow the way of play, the level and the master's choices.
    void SeatPlayers();
    TMasterSeatOptions MasterOptions() const;
    TMasterSeat* SeatedMaster() const;
    void MasterChoicesChanged();
    // A game between two computers (board_play.cpp): the master in the
    // lower row against `opponent`; stopped, the seats follow the menu
    // again and the game stays as it stands.
    void StartComputersGame(std::unique_ptr<TSeat> opponent);
    void ComputersAgainstLevel(ELevel level);
    void ComputersAgainstEngine();
    void StopComputersGame();
    // The rules and the clock of the game: chosen for a game not yet begun,
    // or for a new one after asking (main_menu.cpp).
    void ChooseRules(ERules rules);
    void ChooseTimeControl(const TTimeControl& control);
    void ChooseOwnTimeControl();
    bool ConfirmAnotherGame();
    void PauseClick(bool paused);
    // Both clocks beside the board, the running one marked (game_view.cpp).
    void ShowClocks();
    void PlaceSidePanel();
    // The players' cards and the game line (game_view.cpp): who plays each
    // row, his base and tuz and whether it is his turn; while a move is
    // shown only the counts, which follow the board ball by ball.
    void ShowPlayers();
    TPlayerPanelShape PanelShape() const;
    QString CardName(int32_t player) const;
    QString GameLineText() const;
    void AddViewMenu();
    void FullScreenClick(bool on);
    void TurnBoardClick(bool turned);
    void ShowViewChoices();
    void FlagFell(int32_t flagged, int32_t result) override;

    // The menu (main_menu.cpp).
    void BuildMenu();
    void AddComputersMenu(QMenu* game);
    void AddRulesAndClockMenus(QMenu* game);
    void AddMoveTimeMenu(QMenu* game);
    void AddThreadsMenu(QMenu* game);
    void ChooseLevel(ELevel level);
    void ShowChoices();
    void RememberChoice(const QString& key, const QString& value) const;
    void RetranslateMenu();

    // The language (main_menu.cpp).
    void AddLanguageMenu();
    void ShowLanguage();
    void Retranslate();

    // The keys' commands (main_menu.cpp); window_keys.h finds the keys.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Play on the board (board_play.cpp): what the turn driver has shown.
    void ShowMove(const TMoveRecord& move) override;
    void Shown() override;
    bool ShowTakeBack(const TMoveRecord& move) override;
    void MoveRefused(int32_t side, int32_t number) override;
    void ThinkingChanged() override;
    void BeforeComputerMoves() override;
    void Rested() override;
    void PlayCellByKey(int number);
    void ContinueFromReview(int32_t side, int32_t number);
    void ShowHint(int32_t side, int32_t number);
    void SaySign(const QString& text);
    TText ResultDetail() const;
    QString PlayerNameOf(int32_t player) const;
    void SayWhyNotAllowed(EPersonMove result);

    // Presenting the game (game_view.cpp).
    void MovesChanged(int32_t first) override;
    void StateChanged() override;
    void PresentGame();
    bool PresentationWaits() const;
    void ShowBoardOfGame();
    void LabelBoardViews();
    void lvRepCustomDrawItem(QTreeWidgetItem* row);  // colours the row
    void ReviewSelectedRow();
    void ReviewStart();
    void ReturnToLive();

    // The master at work for a hint (board_play.cpp): the window keeps
    // handling events until it answers. Nothing when a close or a new game
    // stopped it.
    std::optional<int32_t> ThinkAsMaster(int32_t side);
    // Whether the master may think on the person's time: the window shown,
    // no analysis or hint searching, no close under way.
    void UpdatePondering();
    // A hint's thinking and the new game it gives way to (main_window.cpp).
    void StopThinking();
    bool MayInterruptWork() const;
    void InterruptForNewGame();
    void StartPendingNewGame();

    // The analysis (analysis_view.cpp).
    void StopAnalysis();
    void FinishAnalysis(int32_t serial);
    void ShowAnalysisOfGame();
    void PlaceAnalysisViews(bool analysed);
    void ShowBestMove(int32_t count);
    void SayWhereTheRulesEnd();

    // Games that last (game_files.cpp).
    bool ConfirmEndOfGame();
    bool LoadGameFile(const QString& path);
    // Opens one of `games` (asking which when there are several or some
    // were refused); `refusedAs` says where they came from in a refusal.
    bool LoadGames(bool read, const std::vector<TGameRecord>& games,
                   const std::vector<TRecordError>& refused, TText why, const TText& refusedAs);
    void KeepGame();
    bool RestoreKeptGame(TText& why);
    void SetKeptGameAside(const TText& why);
    void RestoreSettings();
    void StoreSettings() const;

    QMenu* N1 = nullptr;           // "Игра"
    QMenu* N2 = nullptr;           // "Справка"
    QMenu* N4 = nullptr;           // "Уровень компьютера"
    QMenu* N5 = nullptr;           // "Время на ход"
    QMenu* N6 = nullptr;           // "Язык"
    QMenu* mnView = nullptr;       // "Вид"
    QMenu* mnThreads = nullptr;    // "Ядра процессора"
    QMenu* mnComputers = nullptr;  // "Компьютер против компьютера"
    QMenu* mnRulesMenu = nullptr;  // "Правила"
    QMenu* mnClock = nullptr;      // "Часы"
    TNetPlay* netPlay_ = nullptr;  // the network game, owned by the window
    std::unique_ptr<TPlayerPanel> players_;  // the cards and the game line, in the side panel
    QTimer* clockTimer_ = nullptr;
    TWindowTables* tables_ = nullptr;  // the endgame tables, owned by the window
    std::shared_ptr<const TEndgameTables> analysisTables_;  // probed by the running analysis
    TTitleState shownTitle_;  // what the title says, for saying it in another language

    // The seats the menu chooses, and the master's tables, made at their
    // first use: they are large. Before the driver, whose master's seat
    // uses them.
    TWindowSeats seats_{this};
    TGame game_;
    TTurnDriver driver_;
    int32_t staleRowsFrom_ = INT_MAX;  // the list's rows from this move on wait to be shown
    bool hourglass_ = false;           // the cursor shows that the computer is at work
    bool reviewShown_ = false;         // the views show an earlier position, not the board's
    bool keeping_ = false;             // the kept game and the settings are written
    bool keepFailureSaid_ = false;     // the person has been told the game is not kept

    bool closeConfirmed_ = false;  // a close was answered Yes
    bool closeQueued_ = false;     // and the window closes from the event loop
    bool computersGame_ = false;   // two computers play: the menu's seats wait

    std::unique_ptr<TAnalysisJob> analysing_;  // the analysis running, if any
    int32_t analysisSerial_ = 0;               // tells a finished job from a stopped one
    std::optional<TAnalysedGame> analysed_;    // the last analysis, made or opened
    TAnalysisGraph* graph_ = nullptr;          // made with the first analysis shown
    TBestMoveOutline* bestMove_ = nullptr;
    bool rulesEndSaid_ = false;  // the end by the rules of an opened game was said

    bool ponderOn_ = true;
    TMasterJob* thinking_ = nullptr;  // the hint's search, owned by ThinkAsMaster
    bool askingNewGame_ = false;      // the new-game question is up
    bool newGamePending_ = false;     // answered Yes during thinking: starts when work ends
    bool rememberChoices_ = false;

    // Last: it goes first, so no key reaches a window being destroyed.
    std::unique_ptr<TKeyPreview> keyPreview_;
};
