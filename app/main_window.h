// The main window: the board, the list of moves, the menu and the game
// flow that joins them.
//
// All work of a click (the person's move and the computer's reply) and of
// a take-back runs inside one handler while the board animates it. The
// board's pauses keep handling window events, so input can arrive in the
// middle of that work; `working_` holds off every click, take-back and new
// game until the running work has finished.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "ai.h"
#include "help_window.h"
#include "move_record.h"

class QAction;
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

    // Move history.
    void AddHistory(const TMoveRecord& record, int32_t player);
    void mnBackClick();

    // Menu commands.
    void N8Click();
    void N7Click();
    void N3Click();
    void mnRulesClick();

    // True while a move, the computer's reply or a take-back is being shown.
    bool Working() const { return working_; }

    // Shows in the title whose turn it is.
    void UpdateTitle();

    QAction* N8 = nullptr;
    QAction* mnBack = nullptr;
    QAction* N9 = nullptr;
    QAction* BeginnerLevel = nullptr;
    QAction* MiddleLevel = nullptr;
    QAction* HighLevel = nullptr;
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
    bool IsPropagatedKey(const QEvent* event, QWidget* target);
    void ComputerReply(TMoveRecord& record);
    void lvRepCustomDrawItem(QTreeWidgetItem* row);
    void FinishWork();
    // Called after every change of the game that the person can see: a
    // move filed, a take-back, a new game, the way of play switched.
    void GameChanged();
    void PlayCellByKey(int number);
    void LabelBoardViews();

    bool working_ = false;
    // From the filing of the person's move to the end of the computer's reply.
    bool computerReplying_ = false;
    bool closeConfirmed_ = false;  // a close was answered Yes during running work
    const QEvent* lastKeyEvent_ = nullptr;
    QPointer<QWidget> lastKeyTarget_;
};
