// The main window: the board, the list of moves, the menu and the game
// flow that joins them.
//
// All work of a click (the person's move and the computer's reply) and of
// a take-back runs inside one handler while the board animates it. The
// board's pauses keep handling window events, so input can arrive in the
// middle of that work; `working_` holds off every click, take-back and new
// game until the running work has finished. Only the master's thinking
// gives way to a new game: it is stopped, and the new game follows.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "ai.h"
#include "game_record.h"
#include "help_window.h"
#include "master_job.h"
#include "move_record.h"
#include "opened_result.h"

class QAction;
class QMenu;
class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;
class TCell;
class TForm2;
class TGameBoard;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The game, read by tests and by the menu's handlers.
    TGameBoard* Board = nullptr;
    std::unique_ptr<TAi> Ai;
    int32_t CurPlayer = 0;
    int32_t MoveTop = 1;
    bool PlayComputer = true;
    bool GameStarted = false;
    std::vector<TMoveRecord> History;

    QTreeWidget* lvRep = nullptr;
    TForm2* Form2 = nullptr;
    THelpSystem Help;

    // Game flow.
    void CellClick(TCell* view);
    void GameEnd(uint8_t result);
    void N9Click();
    void BeginnerLevelClick();
    void MiddleLevelClick();
    void HighLevelClick();

    // The master: the fourth level, its thinking time and the hint.
    void MasterLevelClick();
    void MoveTimeClick(int64_t ms);
    void HintClick();
    bool PlaysMaster() const;
    int64_t MoveTimeMs = 1000;
    // Replaces the master's search when set; for tests.
    TMasterSearch MasterSearch;
    // Takes the remembered level and thinking time, and remembers every
    // later choice of them; the program calls it, tests do not.
    void RestoreChoices();
    // True while the master thinks for a reply or a hint.
    bool Thinking() const { return thinking_ != nullptr; }

    // Move history.
    void AddHistory(const TMoveRecord& record, int32_t player);
    void mnBackClick();

    // Menu commands.
    void N8Click();
    void N7Click();
    void N3Click();
    void mnRulesClick();

    // Games that last (game_files.cpp, review.cpp, redo.cpp, kept_game.cpp,
    // settings.cpp). RestoreSession reads the settings and the kept game and
    // from then on keeps both; a window that never calls it stores nothing.
    void RestoreSession();
    void OpenClick();
    void SaveClick();
    bool OpenGameFile(const QString& path);
    bool SaveGameFile(const QString& path);
    void mnRedoClick();
    // Shows the position after `moves` filed moves; 0 is the start.
    void ReviewMoves(int32_t moves);
    // The number of moves of the position shown, or -1 for the live one.
    int32_t ReviewedMoves() const { return reviewed_; }
    // The moves a take-back removed, the next one to play again last.
    const std::vector<TMoveRecord>& RedoMoves() const { return redo_; }

    // True while a move, the computer's reply or a take-back is being shown.
    bool Working() const { return working_; }

    // Shows in the title whose turn it is.
    void UpdateTitle();

    QAction* N8 = nullptr;
    QAction* mnBack = nullptr;
    QAction* mnRedo = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnSave = nullptr;
    QAction* N9 = nullptr;
    QAction* BeginnerLevel = nullptr;
    QAction* MiddleLevel = nullptr;
    QAction* HighLevel = nullptr;
    QAction* MasterLevel = nullptr;
    QAction* mnHint = nullptr;
    std::vector<QAction*> MoveTimes;  // "Время на ход", in menu order
    QAction* N7 = nullptr;
    QAction* mnRules = nullptr;
    QAction* N3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    void PlaceMoveList();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool IsPropagatedKey(const QKeyEvent* event, const QWidget* target) const;
    void ComputerReply(TMoveRecord& record);
    void lvRepCustomDrawItem(QTreeWidgetItem* row);
    void FinishWork();
    void StartNewGame();
    // The master at work on a thread: the window keeps handling events
    // until it answers. Nothing when a close or a new game stopped it.
    std::optional<int32_t> ThinkAsMaster(int32_t side);
    std::optional<int32_t> MasterReply();
    std::vector<TGameState> EarlierStates() const;
    void StopThinking();
    bool MayInterruptWork() const;
    void InterruptForNewGame();
    void StartPendingNewGame();
    void AddMoveTimeMenu(QMenu* game);
    void RememberChoice(const QString& key, const QString& value) const;
    int32_t HintSide() const;
    void ShowHint(int32_t side, int32_t number);
    void CloseConfirmed();
    // Called after every change of the game that the person can see: a
    // move filed, a take-back, a new game, the way of play switched.
    void GameChanged();
    void PlayCellByKey(int number);
    void LabelBoardViews();

    // Games that last.
    void SetUpLastingGames();
    bool ConfirmEndOfGame();
    bool LoadGameFile(const QString& path);
    void FillGame(const std::vector<TMoveRecord>& moves, bool finished);
    TGameRecord RecordOfGame() const;
    void ReviewStart();
    void ReviewSelectedRow();
    void ReturnToLive();
    bool ContinueFromReview(const TCell* view);
    void ClearGameExtras();
    void NoteFiledMove(const TMoveRecord& record);
    void NoteTakenBack(const TMoveRecord& record);
    void KeepGame();
    bool RestoreKeptGame(QString& why);
    void SetKeptGameAside(const QString& why);
    void RestoreSettings();
    void FinishInterruptedReply();
    void StoreSettings() const;
    void ApplyLevel(const QString& level);

    std::vector<TMoveRecord> redo_;
    std::vector<TRecordTag> openedTags_;  // the tags of a game opened from a file
    TOpenedResult openedResult_;          // and its result
    int32_t reviewed_ = -1;
    bool keeping_ = false;    // the kept game and the settings are written
    bool filling_ = false;    // a whole game is being put on the list
    bool justFiled_ = false;  // a move was filed and the turn has not yet passed

    bool working_ = false;
    // From the filing of the person's move to the end of the computer's reply.
    bool computerReplying_ = false;
    bool closeConfirmed_ = false;  // a close was answered Yes during running work

    std::unique_ptr<TMaster> master_;  // made at its first use: its tables are large
    TMasterJob* thinking_ = nullptr;   // the running search, owned by ThinkAsMaster
    bool askingNewGame_ = false;       // the new-game question is up
    bool newGamePending_ = false;      // answered Yes during thinking: starts when work ends
    bool rememberChoices_ = false;

    // Key presses whose shortcut has run and whose travel up to the parents
    // may not be over yet, each with the control that received it first.
    // The event's fields guard against a later press that reuses the
    // address of one delivered before.
    struct TKeyInFlight {
        const QKeyEvent* event;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
        QPointer<QWidget> target;
    };
    std::vector<TKeyInFlight> keysInFlight_;
    int shortcutDepth_ = 0;  // shortcuts running, one inside another
};
