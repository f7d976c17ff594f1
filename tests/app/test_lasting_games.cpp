// Games that last, through the real window: saving and opening record
// files, review from the move list, playing on from an earlier position,
// redo, the kept game across runs (a closed window and a killed process),
// a damaged kept game, and the remembered settings.
//
// Every file lives under a temporary home: the user's own settings and
// kept game are never read or written.
#include <signal.h>

#include <random>

#include <QDialog>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app_test_support.h"
#include "base_view.h"
#include "delay.h"
#include "game_record.h"
#include "game_replay.h"
#include "kept_game.h"
#include "private_home.h"
#include "random_games.h"

namespace {

// Everything a person can see or play on, as one comparable text.
QString Describe(const TForm1& form) {
    // The position is read from the board's counts, not from what the views paint, so the text
    // stays the same while an earlier position is under review. What the window shows in a review
    // is checked with ViewsShow() and ShowsPositionAfter() instead.
    QStringList rows;
    for (int i = 0; i < form.lvRep->topLevelItemCount(); ++i) {
        rows << RowText(form, i, 0) + RowText(form, i, 1);
    }
    QStringList position;
    for (int value : PositionOf(*form.Board)) {
        position << QString::number(value);
    }
    return QStringLiteral(
               "position %1 | rows %2 | MoveTop %3 turn %4 started %5 finished %6 "
               "computer %7 level %8")
        .arg(position.join(' '), rows.join(' '))
        .arg(form.MoveTop())
        .arg(form.CurPlayer())
        .arg(form.GameStarted())
        .arg(form.Board->Finished)
        .arg(form.PlayComputer())
        .arg(form.AiDepth());
}

// True when every view of `board` shows `position`, pixel for pixel, as
// fresh views showing that position would.
bool ViewsShow(const TGameBoard& board, const TGameState& position) {
    // A second board without a parent is given the position and its finished pictures are compared
    // with the real ones. A view that kept a stale drawing is caught even when the counts behind
    // it are right. Cells and bases are both numbered from 1.
    TGameBoard reference(nullptr);
    reference.CopyPosition(position);
    for (int cell = 1; cell <= 18; ++cell) {
        if (board.CellView[cell]->Picture() != reference.CellView[cell]->Picture()) {
            return false;
        }
    }
    return board.BaseView[1]->Picture() == reference.BaseView[1]->Picture() &&
           board.BaseView[2]->Picture() == reference.BaseView[2]->Picture();
}

// True when the window's board shows the position after the first `moves`
// filed moves of its game.
bool ShowsPositionAfter(const TForm1& form, int moves) {
    // The position is worked out anew from the list of moves, independently of the board.
    // History() is read from index 1, so 0 moves gives the starting position, and `moves` must
    // stay below MoveTop(), which is one more than the number of filed moves.
    TGameReplay replay;
    for (int i = 1; i <= moves; ++i) {
        replay.Play(form.History()[static_cast<size_t>(i)].Player,
                    form.History()[static_cast<size_t>(i)].StartNumber);
    }
    return ViewsShow(*form.Board, replay.Position());
}

// Each pair is a side and a cell number: side 1 is the lower row, any other value the upper.
// Against the computer a single click files two moves, the person's and the reply, so such lists
// name side 1 alone; with two people both sides must be listed in turn.
void ClickAll(TForm1& form, std::initializer_list<std::pair<int, int>> clicks) {
    for (const auto& [side, number] : clicks) {
        Click(side == 1 ? LowerCell(form, number) : UpperCell(form, number));
    }
}

// A file that cannot be opened gives the same empty bytes as an empty file, so callers compare the
// result with text that is not empty or test for existence separately.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here leaves only this helper. The test is marked as failed, but the calling
// function goes on with its next line.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A record of one game between two named players.
TGameRecord Game(const char* white, const char* black, std::vector<int32_t> moves) {
    // The fixed tags serve as markers. The date reappears in the rows of the game list and in a
    // game saved again after several runs, and the event differs from the one the program writes
    // for its own games. The result "*" marks a game without an outcome.
    TGameRecord game;
    game.SetTag("Event", "Test");
    game.SetTag("Site", "Test");
    game.SetTag("Date", "2024.12.26");
    game.SetTag("White", white);
    game.SetTag("Black", black);
    game.SetTag("Result", "*");
    game.Moves = std::move(moves);
    return game;
}

// Answers the game list: remembers its rows, then picks `row` (-1 cancels).
class GameListAnswerer : public QObject {
public:
    // Opening a file with several games blocks in a modal dialog, so nothing after that call can
    // answer it. The timer fires inside the dialog's own event loop, which is why the answerer
    // must be created before the call and stay alive until it returns.
    explicit GameListAnswerer(int row) : row_(row) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    QStringList rows;

private:
    void Poll() {
        // Each tick looks for the list by its object name. Before it comes up, or while some other
        // box is in front, the tick does nothing and the next one tries again.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("gameListDialog")) {
            return;
        }
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList columns;
            for (int c = 0; c < list->columnCount(); ++c) {
                columns << list->topLevelItem(i)->text(c);
            }
            rows << columns.join(QStringLiteral(" | "));
        }
        // The captions are matched in Russian, so the window must be speaking that language. A row
        // to be opened is made current before the button is pressed, because the press is what
        // ends the dialog.
        const QString caption = row_ < 0 ? QStringLiteral("Отмена") : QStringLiteral("Открыть");
        if (row_ >= 0) {
            list->setCurrentItem(list->topLevelItem(row_));
        }
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    int row_;
    QTimer timer_;
};

}  // namespace

class LastingGamesTest : public QObject {
    Q_OBJECT

private:
    // The folder lives as long as the test object, so files written by one test are still there
    // for the next. init() clears the kept game and the settings only; tests use their own file
    // names or remove what would disturb them.
    QTemporaryDir home_;

    QString Path(const QString& name) const { return home_.filePath(name); }

private slots:
    // Runs once before all tests. The home has to be in place before init() asks for the kept
    // game's path or opens the settings, since init() deletes both.
    void initTestCase() { QVERIFY(UsePrivateHome(home_)); }

    void init() {
        // The scale is set again before every test and every data row, because a test may leave
        // another value behind, as the one about held-off commands does.
        SetDelayScale(0);
        QFile::remove(KeptGamePath());
        QSettings().clear();
    }

    void saveThenOpenGivesTheSameGame() {
        TForm1 played;
        ClickAll(played, {{1, 3}, {1, 5}});
        // Two clicks against the computer make four moves, and the counter stands one above the
        // number of moves: 5.
        QCOMPARE(played.MoveTop(), 5);
        const QString path = Path("saved.pgn");
        QVERIFY(played.SaveGameFile(path));
        const QString text = QString::fromUtf8(FileBytes(path));
        for (const QString& tag :
             {QStringLiteral("[Event \"Talvoro\"]"), QStringLiteral("[White \"Вы\"]"),
              QStringLiteral("[Black \"Компьютер (уровень 1)\"]"), QStringLiteral("[Result \"*\"]"),
              QStringLiteral("[Date \"%1\"]")
                  .arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")))}) {
            QVERIFY2(text.contains(tag), qPrintable(text));
        }

        TForm1 opened;
        QVERIFY(opened.OpenGameFile(path));
        QCOMPARE(PositionOf(*opened.Board), PositionOf(*played.Board));
        QVERIFY(ViewsShow(*opened.Board, played.Board->State(1)));
        QCOMPARE(opened.MoveTop(), played.MoveTop());
        // List rows count from 0 while filed moves count from 1, so four moves, with the counter
        // at 5, fill rows 0 to 3.
        for (int row = 0; row < played.MoveTop() - 1; ++row) {
            QCOMPARE(RowText(opened, row, 0), RowText(played, row, 0));
            QCOMPARE(RowText(opened, row, 1), RowText(played, row, 1));
        }
        // Opened games are played on by two people: player 1 moves next.
        QVERIFY(!opened.PlayComputer());
        QVERIFY(!opened.N9->isChecked());
        // After four moves it is the first player's turn. The click on the upper row must
        // therefore change nothing, and the one on the lower row adds exactly one move, from 5 to
        // 6, because no computer replies.
        QCOMPARE(opened.CurPlayer(), 1);
        Click(UpperCell(opened, 1));
        QCOMPARE(opened.MoveTop(), 5);
        Click(LowerCell(opened, 1));
        QCOMPARE(opened.MoveTop(), 6);
        // Its own tags go with it when it is saved again.
        QVERIFY(opened.SaveGameFile(path));
        // The game is now played by two people, and a new game of theirs would be saved with
        // numbered players. This name can only have come from the opened file.
        QVERIFY(QString::fromUtf8(FileBytes(path)).contains(QStringLiteral("[White \"Вы\"]")));
    }

    void aGameBegunByPlayerTwoIsSavedWithPlayerTwoAsWhite() {
        TForm1 played;
        played.N9->trigger();
        // Player 2 makes the first and third moves, player 1 the second, so the file has player 2
        // as White.
        ClickAll(played, {{2, 3}, {1, 4}, {2, 6}});
        const QString path = Path("second-began.pgn");
        QVERIFY(played.SaveGameFile(path));
        const QString text = QString::fromUtf8(FileBytes(path));
        QVERIFY(text.contains(QStringLiteral("[White \"Игрок №2\"]")));
        QVERIFY(text.contains(QStringLiteral("[Black \"Игрок №1\"]")));
        TForm1 opened;
        QVERIFY(opened.OpenGameFile(path));
        // The rows are the same moves, White now on the lower row.
        QCOMPARE(opened.MoveTop(), 4);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(RowText(opened, row, 1), RowText(played, row, 1));
        }
        // In the opened game White sits on side 1, so the two bases change places: what player 2
        // had gathered is now counted for player 1.
        QCOMPARE(opened.Board->BaseCount[1], played.Board->BaseCount[2]);
        QCOMPARE(opened.Board->BaseCount[2], played.Board->BaseCount[1]);
    }

    void openAsksBeforeEndingAGameInProgress() {
        const QString path = Path("one.pgn");
        WriteBytes(path, QByteArray::fromStdString(WriteGameRecords({Game("A", "B", {2, 3})})));
        TForm1 form;
        Click(LowerCell(form, 6));
        const QString before = Describe(form);
        // The same answerer serves both attempts. With "No" the call returns false and the game
        // must be as before; after the answer is changed to "Yes" the same file opens. It holds a
        // single game, so no list comes up.
        BoxAnswerer answerer(QStringLiteral("Нет"));
        QVERIFY(!form.OpenGameFile(path));
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закончить текущую игру?")});
        QCOMPARE(Describe(form), before);
        answerer.SetAnswer(QStringLiteral("Да"));
        QVERIFY(form.OpenGameFile(path));
        QCOMPARE(form.MoveTop(), 3);
        // The row reads as starting cell, last cell, balls taken. The nine balls of cell 2 go one
        // each into cells 2 to 9, which uses eight, and the ninth makes the other side's cell 1
        // hold 10. An even count is captured, hence 2-1-10.
        QCOMPARE(RowText(form, 0, 1), QStringLiteral("2-1-10"));
    }

    void openOffersAChoiceAmongSeveralGames() {
        const QString path = Path("several.pgn");
        WriteBytes(path, QByteArray::fromStdString(WriteGameRecords(
                             {Game("Анна", "Борис", {2, 3}), Game("Вера", "Глеб", {7, 1, 4})})));
        TForm1 form;
        {
            GameListAnswerer cancel(-1);
            QVERIFY(!form.OpenGameFile(path));
            QCOMPARE(cancel.rows.size(), 2);
            QCOMPARE(form.MoveTop(), 1);
        }
        GameListAnswerer chooser(1);
        QVERIFY(form.OpenGameFile(path));
        QCOMPARE(chooser.rows,
                 (QStringList{QStringLiteral("1 | Анна – Борис | 2024.12.26 | * | 1"),
                              QStringLiteral("2 | Вера – Глеб | 2024.12.26 | * | 2")}));
        QCOMPARE(form.MoveTop(), 4);
        QCOMPARE(RowText(form, 0, 1).section('-', 0, 0), QStringLiteral("7"));
        QCOMPARE(RowText(form, 2, 1).section('-', 0, 0), QStringLiteral("4"));
        TForm1 played;
        played.N9->trigger();
        ClickAll(played, {{1, 7}, {2, 1}, {1, 4}});
        QCOMPARE(Describe(form), Describe(played));
    }

    void refusedFilesLeaveTheGameAsItWas_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");  // grown to this size with zeros when larger
        const QByteArray good =
            QByteArray::fromStdString(WriteGameRecords({Game("A", "B", {2, 3, 4, 5})}));
        QTest::newRow("over 64 MB") << good << qint64(64LL * 1024 * 1024 + 1);
        QTest::newRow("binary") << QByteArray(
                                       "\x7f"
                                       "ELF\x02\x01\x01\0\0\0\0",
                                       12)
                                << qint64(0);
        QTest::newRow("not UTF-8") << QByteArray(good).replace("Test", "T\xff\xfe") << qint64(0);
        // Moves without a result read as an unfinished game; a tag line cut
        // off does not.
        QTest::newRow("cut off in a tag line") << good.left(good.indexOf("\"]")) << qint64(0);
        QTest::newRow("impossible move")
            << QByteArray("[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. 11 *\n") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
    }

    void refusedFilesLeaveTheGameAsItWas() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        const QString path = Path("refused.pgn");
        WriteBytes(path, bytes);
        if (size > 0) {
            QFile grown(path);
            QVERIFY(grown.resize(size));
        }
        TForm1 form;
        Click(LowerCell(form, 4));
        const QString before = Describe(form);
        BoxAnswerer answerer;
        QVERIFY(!form.OpenGameFile(path));
        // The click above began a game, so the question about ending it comes first, and the
        // refusal only after a yes. Even then the old game must stand: agreeing to end it does not
        // lose it when the file turns out to be unreadable.
        QCOMPARE(answerer.texts.size(), 2);  // ending the game?, then why not
        QVERIFY2(answerer.texts[1].startsWith(
                     QStringLiteral("Партию из файла «refused.pgn» открыть нельзя.\n")),
                 qPrintable(answerer.texts[1]));
        QVERIFY(answerer.texts[1].section('\n', 1).size() > 5);  // and says why
        QCOMPARE(Describe(form), before);
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));
        // One of the rows leaves a file of more than 64 MB, and nothing else clears it away before
        // the whole folder goes.
        QFile::remove(path);
    }

    void reviewShowsEarlierPositionsAndHomeTheStart() {
        TForm1 form;
        form.show();
        ClickAll(form, {{1, 3}, {1, 5}, {1, 1}});
        QCOMPARE(form.MoveTop(), 7);
        const QString live = Describe(form);

        // Row 1 is the second move, so the board shows the position after two moves: the person's
        // first and the computer's reply.
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(1));
        QCOMPARE(form.ReviewedMoves(), 2);
        QVERIFY(ShowsPositionAfter(form, 2));
        QCOMPARE(Describe(form), live);  // the game itself is untouched

        form.lvRep->setFocus();
        QTest::keyClick(form.lvRep, Qt::Key_Up);
        QCOMPARE(form.ReviewedMoves(), 1);
        QVERIFY(ShowsPositionAfter(form, 1));

        QTest::keyClick(form.lvRep, Qt::Key_Home);
        // 0 and -1 mean different things here: 0 is a review of the starting position, before any
        // move, and -1 is no review at all. No row stands for the start, so the selection is empty
        // there.
        QCOMPARE(form.ReviewedMoves(), 0);
        QVERIFY(ShowsPositionAfter(form, 0));
        QVERIFY(form.lvRep->selectedItems().isEmpty());

        QTest::keyClick(form.lvRep, Qt::Key_Down);  // from the start, the first move
        QCOMPARE(form.ReviewedMoves(), 1);
        QTest::keyClick(form.lvRep, Qt::Key_End);  // the last row is the game itself
        QCOMPARE(form.ReviewedMoves(), -1);
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));

        // A hint is for the game: it brings the game back on the board.
        form.MasterSearch = [](const TGameState&, const std::vector<TGameState>&,
                               const TMasterLimits&) { return 4; };
        // The search is replaced by a fixed answer, so the check does not wait for a real one or
        // depend on its choice. A review is started again first, because the End key had already
        // ended the last one.
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(0));
        form.mnHint->trigger();
        QCOMPARE(form.ReviewedMoves(), -1);
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));

        // A take-back while reviewing works on the game and shows it.
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(0));
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.ReviewedMoves(), -1);
        QCOMPARE(form.MoveTop(), 6);
        // Two checks are needed: the first says that the views match the board, the second that
        // the board matches the five moves left in the list. A board and views that were wrong in
        // the same way would pass the first alone.
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));
        QVERIFY(ShowsPositionAfter(form, 5));
    }

    void clickInAReviewedPositionPlaysOnAfterTheQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Да") << true;
        QTest::newRow("Нет") << false;
    }

    void clickInAReviewedPositionPlaysOnAfterTheQuestion() {
        QFETCH(bool, yes);
        TForm1 form;
        ClickAll(form, {{1, 3}, {1, 5}, {1, 1}});
        const QString live = Describe(form);
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(1));  // after the first reply
        BoxAnswerer answerer(yes ? QStringLiteral("Да") : QStringLiteral("Нет"));
        Click(UpperCell(form, 2));  // the computer's row: no move, no question
        QVERIFY(answerer.texts.isEmpty());
        Click(LowerCell(form, 8));
        // There is one caption although two clicks were made: the click on the computer's row
        // raised no question, and the one on the person's own row raised one.
        QCOMPARE(answerer.captions, QStringList{QStringLiteral("Игра")});
        QCOMPARE(answerer.buttons.front(),
                 (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        if (!yes) {
            // Refusing keeps both things: the whole game of six moves and the review of its second
            // move. The person can go on looking from the same place.
            QCOMPARE(Describe(form), live);
            QCOMPARE(form.ReviewedMoves(), 2);
            QVERIFY(ShowsPositionAfter(form, 2));
            return;
        }
        // Playing on after two moves must equal a game that went that way from the beginning: cell
        // 3, the reply, cell 8, the reply. The comparison relies on the computer answering the
        // same position in the same way in both windows.
        TForm1 expected;
        ClickAll(expected, {{1, 3}, {1, 8}});
        QCOMPARE(Describe(form), Describe(expected));
        QCOMPARE(form.ReviewedMoves(), -1);
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));
    }

    void playingOnFromTheStartLetsEitherPersonBegin() {
        TForm1 form;
        form.N9->trigger();
        ClickAll(form, {{1, 3}, {2, 5}});
        QTest::keyClick(&form, Qt::Key_Home);
        BoxAnswerer answerer;
        Click(UpperCell(form, 7));
        // The two old moves are gone and the new one is the first. At the start nobody has moved
        // yet, so the upper row may begin even though the lower one began the game that is being
        // replaced.
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(form.History()[1].Player, 2);
        QCOMPARE(RowText(form, 0, 1).section('-', 0, 0), QStringLiteral("7"));
    }

    void redoPlaysAgainWhatWasTakenBack() {
        TForm1 form;
        ClickAll(form, {{1, 3}, {1, 5}});
        const QString played = Describe(form);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        // One key press takes back one move, not a pair: the first takes the reply and the second
        // the person's move. Both wait to be redone, the person's first.
        QCOMPARE(form.RedoMoves().size(), size_t(2));
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form.MoveTop(), 4);  // the person's move, and no reply by itself
        form.mnRedo->trigger();
        QCOMPARE(Describe(form), played);
        QVERIFY(form.RedoMoves().empty());
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);  // nothing left
        QCOMPARE(Describe(form), played);

        // A different move drops what could be redone; a new game too.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        Click(LowerCell(form, 9));
        QVERIFY(form.RedoMoves().empty());
        // The list of moves to redo was just emptied by the new move. This take-back puts one into
        // it again, so that the check after the new game has something to see dropped.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        BoxAnswerer yes;
        form.N8->trigger();
        QVERIFY(form.RedoMoves().empty());
        QCOMPARE(form.MoveTop(), 1);
    }

    void keptGameComesBackAfterTheWindowCloses() {
        QString before;
        {
            TForm1 form;
            form.RestoreSession();
            form.MiddleLevel->trigger();
            form.N9->trigger();  // two people
            // Player 1 empties his cell 1 and then passes on it; player
            // 2's last move is taken back and played otherwise.
            ClickAll(form, {{1, 1}, {2, 1}, {1, 1}, {2, 1}, {1, 1}, {2, 6}});
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            Click(UpperCell(form, 4));
            QCOMPARE(RowText(form, 4, 1), QStringLiteral("1-0-0"));
            QCOMPARE(form.History()[5].Player, 1);
            QCOMPARE(form.History()[6].Player, 2);
            before = Describe(form);
            BoxAnswerer yes;
            form.close();
        }
        TForm1 again;
        again.RestoreSession();
        QCOMPARE(Describe(again), before);
        QVERIFY(again.MiddleLevel->isChecked());
        QVERIFY(!again.N9->isChecked());
        QVERIFY(ViewsShow(*again.Board, again.Board->State(1)));
        // It plays on and takes back like the game it was.
        QTest::keyClick(&again, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(again.MoveTop(), 6);
        QVERIFY(ShowsPositionAfter(again, 5));
    }

    // An opened game keeps its own tags across runs, also when the level it
    // brings back differs from the one the program starts with.
    void anOpenedGameKeepsItsTagsAcrossRuns() {
        const QString path = Path("named.pgn");
        WriteBytes(path,
                   QByteArray::fromStdString(WriteGameRecords({Game("Анна", "Борис", {2, 3})})));
        {
            TForm1 form;
            form.RestoreSession();
            QVERIFY(form.OpenGameFile(path));
            form.MiddleLevel->trigger();
        }
        // Two restarts rather than one: tags that were read well but lost when a restarted window
        // wrote the game again would be missed by a single round.
        for (int run = 0; run < 2; ++run) {
            // Without the stored setting only the kept game can bring the level back. A window
            // without a past starts at level 1, so 3 shows that it did.
            QSettings().remove(QStringLiteral("level"));
            TForm1 again;
            again.RestoreSession();
            QCOMPARE(again.AiDepth(), 3);
            QCOMPARE(again.MoveTop(), 3);
        }
        TForm1 last;
        last.RestoreSession();
        QVERIFY(last.SaveGameFile(Path("named-again.pgn")));
        const QString text = QString::fromUtf8(FileBytes(Path("named-again.pgn")));
        QVERIFY2(text.contains(QStringLiteral("[White \"Анна\"]")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("[Date \"2024.12.26\"]")));
        // The program's own event name must not replace the file's, and the special tags used in
        // the kept file must not reach a file saved by the person. Both contain this word.
        QVERIFY(!text.contains(QStringLiteral("Talvoro")));
    }

    void aFinishedGameIsKeptUntilANewGame() {
        {
            TForm1 form;
            form.RestoreSession();
            Click(LowerCell(form, 2));
            ComposePosition(
                form, [](TGameState&) {}, true);  // as after the last move of a game
            // Two triggers leave the way of play where it was, but they are commands given on a
            // finished game. The next window must still find it finished.
            form.N9->trigger();
            form.N9->trigger();
        }
        {
            TForm1 again;
            again.RestoreSession();
            QVERIFY(again.Board->Finished);
            QCOMPARE(again.MoveTop(), 3);
            BoxAnswerer yes;
            again.N8->trigger();
        }
        // The file is gone once the new game has begun, before a move is made in it, so the third
        // window has nothing to restore.
        QVERIFY(!QFile::exists(KeptGamePath()));
        TForm1 fresh;
        fresh.RestoreSession();
        QCOMPARE(fresh.MoveTop(), 1);
        QVERIFY(!fresh.Board->Finished);
    }

    // The real program, killed mid-game: the kept file it leaves is the one
    // written after its last filed move, and the next start finds the game.
    void keptGameComesBackAfterTheProcessIsKilled() {
        // The program gets a home of its own, apart from the one this test process uses. Its file
        // is copied over by hand further down, so the restored game can only be the one the child
        // left.
        const QString childHome = Path("child");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), childHome);
        // These variables take precedence over HOME. With them removed the data folder falls back
        // to .local/share under the child's home, which is where the file is looked for below.
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TALVORO_TEST_CLICKS"), QStringLiteral("3 5"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TALVORO_PROGRAM), {});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output may arrive in pieces, so it is gathered until the whole line is there. Waiting
        // for that line means that the clicks are done before the process is killed; 30 seconds
        // without output ends the wait, and the next check then fails with what was said.
        while (!said.contains("clicked 3 5\n") && child.waitForReadyRead(30000)) {
            said += child.readAllStandardOutput();
        }
        QVERIFY2(said.contains("clicked 3 5\n"), said.constData());
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        // SIGKILL cannot be caught, so no closing code runs in the child. This confirms that it
        // ended by the signal and had not already left in the ordinary way, which would make the
        // test prove less.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QString left =
            childHome + QStringLiteral("/.local/share/talvoro/talvoro/kept-game.pgn");
        QVERIFY(QFile::exists(left));
        // Copying neither creates folders nor overwrites a file. The folder is made here, and
        // init() has already removed an earlier kept game.
        QDir().mkpath(QFileInfo(KeptGamePath()).absolutePath());
        QVERIFY(QFile::copy(left, KeptGamePath()));
        TForm1 restored;
        restored.RestoreSession();
        TForm1 expected;
        ClickAll(expected, {{1, 3}, {1, 5}});
        QCOMPARE(Describe(restored), Describe(expected));
    }

    // Stopped between the person's move and the computer's reply: the
    // computer answers after the start instead of leaving nobody to move.
    void aReplyCutShortIsGivenAfterTheStart() {
        {
            TForm1 form;
            form.RestoreSession();
            Click(LowerCell(form, 6));
            // The reply taken back: the person's move alone is kept, as if
            // the reply had not come yet.
            form.mnBackClick();
            QCOMPARE(form.MoveTop(), 2);
        }
        TForm1 again;
        again.RestoreSession();
        QCOMPARE(again.MoveTop(), 2);
        // Said from the start, as during play.
        QCOMPARE(again.windowTitle(), QStringLiteral("Talvoro — ход компьютера"));
        QTRY_COMPARE(again.MoveTop(), 3);
        QCOMPARE(again.windowTitle(), QStringLiteral("Talvoro — ваш ход"));
        TForm1 expected;
        Click(LowerCell(expected, 6));
        QCOMPARE(Describe(again), Describe(expected));
        QVERIFY(ViewsShow(*again.Board, again.Board->State(1)));
    }

    // After a restart the window is as it was: its title, its switch, and
    // whose click it takes, for both ways of play, a finished game and one
    // whose winning move was taken back.
    void theWindowIsAsItWasAfterARestart_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("side");  // whose click is a move next, 0 for nobody's
        QTest::newRow("against the computer")
            << "computer" << QStringLiteral("Talvoro — ваш ход") << 1;
        QTest::newRow("two people, player 2 to move")
            << "people" << QStringLiteral("Talvoro — ход игрока №2") << 2;
        QTest::newRow("a finished game")
            << "finished" << QStringLiteral("Talvoro — игра окончена") << 0;
        // The title is left empty because it depends on how the random game ended; the test fills
        // it in once it knows whose turn it is.
        QTest::newRow("its winning move taken back")
            << "taken back" << QString() << -1;  // the mover of the winning move
    }

    void theWindowIsAsItWasAfterARestart() {
        QFETCH(QString, situation);
        QFETCH(QString, title);
        QFETCH(int, side);
        std::mt19937 random(8);
        TGameRecord ended;
        do {
            ended = MakeRandomGame(random);
        } while (ended.Result == "*");
        const QString path = Path("ended.pgn");
        WriteBytes(path, QByteArray::fromStdString(WriteGameRecords({ended})));
        bool computer = true;
        {
            TForm1 form;
            form.RestoreSession();
            if (situation == "computer") {
                Click(LowerCell(form, 3));
            } else if (situation == "people") {
                form.N9->trigger();
                Click(LowerCell(form, 3));
            } else {
                QVERIFY(form.OpenGameFile(path));
                QVERIFY(form.Game().Finished());
                if (situation == "taken back") {
                    const int32_t winner = form.History()[form.MoveTop() - 1].Player;
                    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
                    QVERIFY(!form.Game().Finished());
                    side = form.Game().PlayerToMove();
                    QCOMPARE(side, winner);  // the turn goes back with the move
                    title = QStringLiteral("Talvoro — ход игрока №%1").arg(side);
                }
            }
            computer = form.PlayComputer();
            QCOMPARE(form.windowTitle(), title);
        }
        TForm1 again;
        again.RestoreSession();
        QCOMPARE(again.windowTitle(), title);
        QCOMPARE(again.N9->isChecked(), computer);
        const int moveTop = again.MoveTop();
        for (const int row : {1, 2}) {
            if (row != side) {
                Click(row == 1 ? LowerCell(again, 5) : UpperCell(again, 5));
                QCOMPARE(again.MoveTop(), moveTop);
            }
        }
        if (side != 0) {
            Click(side == 1 ? LowerCell(again, 5) : UpperCell(again, 5));
            QVERIFY(again.MoveTop() > moveTop);
        }
    }

    void damagedKeptGameIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The length of 10 is given because the first byte is zero; without it the array would
        // come out empty.
        QTest::newRow("binary") << QByteArray("\0\x01\x02garbage", 10);
        QTest::newRow("cut off") << QByteArray("[Event \"Talvoro\"]\n[White \"Вы\"]\n\n1. 2");
        QTest::newRow("impossible move")
            << QByteArray("[Result \"*\"]\n[TalvoroMoves \"1-1\"]\n\n1. 11 *\n");
        // The record itself is valid and would open as an ordinary file. As a kept game it is
        // refused, because it lacks what the program adds to restore a game.
        QTest::newRow("a record without the program's tags")
            << QByteArray::fromStdString(WriteGameRecords({Game("A", "B", {2, 3})}));
    }

    void damagedKeptGameIsSetAside() {
        QFETCH(QByteArray, bytes);
        QDir folder(QFileInfo(KeptGamePath()).absolutePath());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // Every data row leaves a file set aside, and init() does not remove those. Without this
        // the count of exactly one below would fail from the second row on.
        for (const QString& old : folder.entryList({QStringLiteral("kept-game.damaged-*")})) {
            folder.remove(old);
        }
        WriteBytes(KeptGamePath(), bytes);
        TForm1 form;
        BoxAnswerer answerer;
        form.RestoreSession();
        form.show();
        // The notice is not expected at once: it may come up only when the event loop runs, so the
        // check waits for it.
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY2(
            answerer.texts[0].startsWith(QStringLiteral("Сохранённую игру прочитать не удалось.")),
            qPrintable(answerer.texts[0]));
        QVERIFY(answerer.texts[0].contains(QStringLiteral("Начата новая игра.")));
        QCOMPARE(form.MoveTop(), 1);
        QVERIFY(!QFile::exists(KeptGamePath()));
        const QStringList aside = folder.entryList({QStringLiteral("kept-game.damaged-*.pgn")});
        QCOMPARE(aside.size(), 1);
        // The bytes must be unchanged, so that nothing of a damaged game is lost by setting it
        // aside.
        QCOMPARE(FileBytes(folder.filePath(aside[0])), bytes);
        // The new game is kept as usual, and nothing more is said.
        Click(LowerCell(form, 2));
        QVERIFY(QFile::exists(KeptGamePath()));
        // Gives a second notice, if there were one, time to come up and be recorded before the
        // count is checked again.
        QTest::qWait(20);
        QCOMPARE(answerer.texts.size(), 1);
    }

    void failedSaveLeavesTheOldFileWhole_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder")
            << QStringLiteral("read-only") << QStringLiteral("old.pgn")
            << QStringLiteral("Нет прав на запись в папку");
        // A name so long that no temporary file can be made beside it: this
        // fails for the superuser too.
        QTest::newRow("no room for a temporary name")
            << QStringLiteral("long") << QString(250, QLatin1Char('n'))
            << QStringLiteral("Файл не удалось записать");
    }

    void failedSaveLeavesTheOldFileWhole() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QDir().mkpath(Path(folder));
        const QString path = Path(folder) + QLatin1Char('/') + name;
        // The old file has to be written before the folder loses its write permission.
        WriteBytes(path, "the old game\n");
        const bool readOnly = folder == QStringLiteral("read-only");
        if (readOnly) {
            QFile::setPermissions(Path(folder), QFile::ReadOwner | QFile::ExeOwner);
            // Permission bits do not hold back the superuser, so the save would succeed and the
            // row would prove nothing. The permission is given back before the skip, because the
            // skip leaves the function at once.
            if (QFileInfo(Path(folder)).isWritable()) {
                QFile::setPermissions(Path(folder),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("the superuser may write to a read-only folder");
            }
        }
        TForm1 form;
        Click(LowerCell(form, 2));
        BoxAnswerer answerer;
        const bool saved = form.SaveGameFile(path);
        // The folder is made writable again before the first check: a failing check returns at
        // once, and the temporary home could then not be cleared away.
        if (readOnly) {
            QFile::setPermissions(Path(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!saved);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].startsWith(QStringLiteral("Партию не удалось сохранить")),
                 qPrintable(answerer.texts[0]));
        QVERIFY2(answerer.texts[0].contains(reason), qPrintable(answerer.texts[0]));
        QCOMPARE(FileBytes(path), QByteArray("the old game\n"));
        // Just the old file is listed, so the failed attempt left no half-written one beside it.
        QCOMPARE(QDir(Path(folder)).entryList(QDir::Files).size(), 1);
    }

    void settingsAreRememberedAndAbsentSettingsChangeNothing() {
        TForm1 plain;
        TForm1 first;
        first.RestoreSession();  // nothing stored yet: as a window without a past
        QCOMPARE(Describe(first), Describe(plain));
        QCOMPARE(first.pos(), plain.pos());
        QVERIFY(first.BeginnerLevel->isChecked());

        first.HighLevel->trigger();
        first.N9->trigger();
        // An uneven offset in both directions, so that a window placed by default would not land
        // there by chance.
        first.move(first.pos() + QPoint(-13, 7));
        const QPoint place = first.pos();
        first.show();
        first.hide();

        // The first window still exists here. What the second one reads must therefore have been
        // stored by the commands and by hiding the window, not by its destruction.
        TForm1 second;
        second.RestoreSession();
        QCOMPARE(second.AiDepth(), 5);
        QVERIFY(second.HighLevel->isChecked());
        QVERIFY(!second.PlayComputer());
        QVERIFY(!second.N9->isChecked());
        QCOMPARE(second.pos(), place);
        QCOMPARE(second.MoveTop(), 1);
    }

    // New commands, like the old ones, wait for a running move to end.
    void newCommandsAreHeldOffWhileAMoveIsShown() {
        TForm1 form;
        // One click and two take-backs leave an empty game with two moves to redo, so a redo that
        // slipped through during the next move would have something to play.
        ClickAll(form, {{1, 3}});
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.RedoMoves().size(), size_t(2));
        const QString path = Path("held-off.pgn");
        QFile::remove(path);
        SetDelayScale(0.02);
        bool tried = false;
        // The hook is called from within the move that the click below starts, so the commands
        // arrive while it is under way. The flag lets them through once, at the first pause,
        // although a move has several operations.
        form.Board->SetOperationHook([&](const char* operation) {
            if (!tried && QByteArray(operation) == "Delay") {
                tried = true;
                QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
                QVERIFY(!form.SaveGameFile(path));
                QVERIFY(!form.OpenGameFile(path));
                form.ReviewMoves(0);
            }
        });
        Click(LowerCell(form, 5));
        // The hook refers to local variables of this function, so it is taken off as soon as the
        // move is over.
        form.Board->SetOperationHook({});
        QVERIFY(tried);
        QVERIFY(!QFile::exists(path));
        // The counter at 3 is the person's move and the computer's reply. A redo let in during the
        // move would have added to it.
        QCOMPARE(form.MoveTop(), 3);        // no redo ran inside the move
        QVERIFY(form.RedoMoves().empty());  // and the new move dropped it
        QCOMPARE(form.ReviewedMoves(), -1);
        QVERIFY(ViewsShow(*form.Board, form.Board->State(1)));
    }
};

QTEST_MAIN(LastingGamesTest)
#include "test_lasting_games.moc"
