// The master in the window: its menu items, its reply on a worker thread
// while the window goes on, a take-back, a new game and a close while it
// thinks, and the hint.
#include <QActionGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "app_test_support.h"
#include "built_in_book.h"
#include "delay.h"
#include "flash_cell.h"
#include "game_state.h"

namespace {

// Stands in for the master's search: it does not think, but waits until it
// is stopped or released, or until a long time has passed, and tells which.
// `onStart` runs on the window's thread once the search is under way, so a
// test acts exactly while the master thinks.
class SlowSearch {
public:
    // Set it before the move or hint that starts the search, because the worker thread reads it
    // without a lock. It stays set, so it is posted again for each later search.
    std::function<void()> onStart;
    // Set before a search starts, it makes the search answer at once; left false, the search goes
    // on until it is stopped or gives up.
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    // Set only when the loop ended through `limits.Stop`, so a test can tell a stopped search from
    // one that was released.
    std::atomic<bool> sawStop{false};
    std::atomic<bool> timedOut{false};

    // The returned function keeps `this` and `context` as plain pointers, so both must live for as
    // long as a search can still run. `context` belongs to the window's thread, which is where
    // `onStart` is delivered.
    TMoveSearch Search(QObject* context) {
        return [this, context](const TGameState& state, const std::vector<TGameState>& earlier,
                               const TMasterLimits& limits) {
            {
                // The lock covers only the two lists. They grow together, so index `i` means the
                // same call in both.
                const std::lock_guard<std::mutex> lock(mutex_);
                states_.push_back(state);
                earlier_.push_back(earlier);
            }
            ++calls;
            if (onStart) {
                // The queued connection posts `onStart` to the thread of `context` and goes on
                // without waiting. It runs once that thread handles events, which also shows that
                // the window is not blocked.
                QMetaObject::invokeMethod(context, onStart, Qt::QueuedConnection);
            }
            // Without this limit a window that never stops or releases the search would hang the
            // test. With it the test goes on after 20 seconds and fails on `timedOut`.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!release) {
                // `Stop` may be null, meaning that nobody can stop this search; then only
                // `release` or the time limit ends the loop.
                if (limits.Stop != nullptr && limits.Stop->load()) {
                    sawStop = true;
                    break;
                }
                if (std::chrono::steady_clock::now() > giveUp) {
                    timedOut = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // A stopped or timed-out search still returns a cell, so it is up to the window to
            // drop the answer of a search it has stopped.
            return FirstNonEmptyCell(state);
        };
    }

    // What the search was given at its call `i`; read once it has returned.
    TGameState State(int i) const { return states_.at(i); }
    // Calls are counted from 0, and `at` throws if the search was not called that often. The copy
    // stays valid when later calls make the list grow.
    std::vector<TGameState> Earlier(int i) const { return earlier_.at(i); }

private:
    std::mutex mutex_;
    std::vector<TGameState> states_;
    std::vector<std::vector<TGameState>> earlier_;
};

// Answers at once, as a search with no time left would.
int32_t QuickSearch(const TGameState& state, const std::vector<TGameState>&, const TMasterLimits&) {
    return FirstNonEmptyCell(state);
}

// A separator becomes "-", so a test can check the place of an item relative to the menu's
// dividing lines as well as its text.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

QMenu* GameMenu(TForm1& form) {
    return form.menuBar()->actions().at(0)->menu();
}

// Reads the count from Linux's process status file and gives -1 if the file cannot be opened or
// has no such line. The caller compares two readings with each other, not with a fixed number.
int ThreadCount() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:")) {
            return line.mid(8).trimmed().toInt();
        }
    }
    return -1;
}

// Empties the mover's row but for one cell, so any search must choose it.
void LeaveOneCell(TForm1& form, int side, int number) {
    ComposePosition(form, [&](TGameState& p) {
        // Player 1 owns cells 1 to 9 and player 2 cells 10 to 18. Side 2, number 4 gives `first`
        // 10 and keeps cell 10 + 4 - 1 = 13.
        const int first = side == 1 ? 1 : 10;
        for (int c = first; c < first + 9; ++c) {
            p.Bases[side] += p.Cells[c];
            p.Cells[c] = 0;
        }
        p.Cells[first + number - 1] = 4;
        // The 4 balls put into the cell are taken back out of the base, so the total does not
        // change: a row of 80 balls adds 80 to the base, then 4 return, leaving the base 76
        // higher.
        p.Bases[side] -= 4;
    });
}

std::vector<QImage> CellPictures(TForm1& form) {
    std::vector<QImage> pictures;
    for (int c = 1; c <= 18; ++c) {
        // Cell `c` lands at index `c - 1`. The copy keeps the pixels as they are now, whatever is
        // painted later.
        pictures.push_back(form.Board->CellView[c]->Picture().copy());
    }
    return pictures;
}

}  // namespace

class MasterTest : public QObject {
    Q_OBJECT

private slots:
    // Several tests close or destroy their only window; without this the application would be told
    // to quit while tests are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Runs before every test and every data row, so the slower scale set by the hint test does not
    // leak into the next one.
    void init() { SetDelayScale(0); }

    void menuItemsAndGroups() {
        TForm1 form;
        QCOMPARE(Captions(form.BeginnerLevel->actionGroup()->actions()),
                 QStringList({"Начальный", "Средний", "Высокий", "Мастер"}));
        QVERIFY(form.BeginnerLevel->actionGroup()->isExclusive());

        const QStringList game = Captions(GameMenu(form)->actions());
        const int levels = game.indexOf(QStringLiteral("Уровень компьютера"));
        QVERIFY(levels >= 0);
        QCOMPARE(game.value(levels + 1), QStringLiteral("Время на ход"));
        const int hint = game.indexOf(QStringLiteral("Подсказка\tCtrl+H"));
        QVERIFY(hint > game.indexOf(QStringLiteral("Вернуть ход\tCtrl+Z")));
        QVERIFY(hint < game.indexOf(QStringLiteral("-")));

        QMenu* times = GameMenu(form)->actions().at(levels + 1)->menu();
        QCOMPARE(Captions(times->actions()), QStringList({"0,2 с", "1 с", "3 с", "10 с"}));
        QVERIFY(times->actions().at(0)->actionGroup()->isExclusive());
        QVERIFY(times->actions().at(1)->isChecked());
        QCOMPARE(form.MoveTimeMs, int64_t(1000));
        times->actions().at(3)->trigger();
        QCOMPARE(form.MoveTimeMs, int64_t(10000));
        QVERIFY(!times->actions().at(1)->isChecked());
    }

    // The master is a fourth choice of the one level: it thinks by time, not
    // by a depth, and the three levels come back as they were.
    void masterIsAFourthLevel() {
        TForm1 form;
        form.HighLevel->trigger();
        form.MasterLevel->trigger();
        QVERIFY(form.PlaysMaster());
        QVERIFY(!form.HighLevel->isChecked());
        QCOMPARE(form.AiDepth(), 0);
        form.MiddleLevel->trigger();
        QVERIFY(!form.PlaysMaster());
        QCOMPARE(form.AiDepth(), 3);
    }

    // Only a window told to restore them remembers the choices.
    void choicesAreRememberedBetweenRuns() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // Sends the user's settings to a temporary directory, so the test neither reads nor
        // changes real ones. It must come before the first `QSettings` is made, as the path does
        // not affect objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        {
            TForm1 notTold;
            notTold.MasterLevel->trigger();
            // This window chose the master but was never told to restore, so nothing may have been
            // written.
            QVERIFY(QSettings().allKeys().isEmpty());
        }
        {
            TForm1 first;
            first.RestoreChoices();
            QVERIFY(!first.PlaysMaster());
            QCOMPARE(first.MoveTimeMs, int64_t(1000));
            first.MasterLevel->trigger();
            // Index 2 is the "3 с" item, which the second window must find again as 3000 ms.
            first.MoveTimes.at(2)->trigger();
        }
        {
            TForm1 second;
            second.RestoreChoices();
            QVERIFY(second.PlaysMaster());
            QCOMPARE(second.MoveTimeMs, int64_t(3000));
            QVERIFY(second.MoveTimes.at(2)->isChecked());
            second.MiddleLevel->trigger();
            // The level is read back while the window is still open, so the choice is written when
            // it is made and not only on closing. The stored "3" equals the middle level's depth.
            QCOMPARE(QSettings().value("level").toString(), QStringLiteral("3"));
        }
        TForm1 third;
        third.RestoreChoices();
        QVERIFY(!third.PlaysMaster());
    }

    // The opening book is the master's, on until the menu turns it off, and
    // remembered. On, the master answers a first move at once from the
    // book, though it has ten seconds a move; off, it thinks.
    void openingBookIsSwitchedAndRemembered() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        TGameState afterTwo = TGameState::Start();
        PlayStateMove(afterTwo, 2);
        const std::vector<int32_t> bookMoves = BuiltInBook()->Moves(afterTwo);
        QVERIFY(!bookMoves.empty());
        {
            TForm1 first;
            first.RestoreChoices();
            QVERIFY(first.mnBook->isChecked());
            first.MasterLevel->trigger();
            first.MoveTimes.at(3)->trigger();
            Click(LowerCell(first, 2));
            QTRY_COMPARE(first.MoveTop(), 3);
            const int32_t reply = first.History()[2].StartNumber;
            QVERIFY2(std::count(bookMoves.begin(), bookMoves.end(), reply) == 1,
                     qPrintable(QString::number(reply)));
            first.mnBook->trigger();
            QVERIFY(!first.BookOn());
        }
        TForm1 second;
        second.RestoreChoices();
        QVERIFY(!second.mnBook->isChecked());
        QVERIFY(!second.BookOn());
        QVERIFY(second.PlaysMaster());
        Click(LowerCell(second, 2));
        QTRY_VERIFY(second.Thinking());
        QCOMPARE(second.MoveTop(), 2);
    }

    void masterReplyIsMadeAndFiled() {
        TForm1 form;
        form.MasterLevel->trigger();
        form.MoveTimeClick(200);
        Click(LowerCell(form, 2));
        QTRY_COMPARE(form.MoveTop(), 3);
        QCOMPARE(form.lvRep->topLevelItemCount(), 2);
        QCOMPARE(form.History()[2].Player, 2);
        QVERIFY(form.History()[2].Balls > 0);  // never a pass while it has balls
        QCOMPARE(TotalBalls(*form.Board), 162);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!form.Working());
        Click(LowerCell(form, 5));
        QTRY_COMPARE(form.MoveTop(), 5);
    }

    // The search gets the position with the computer to move and the game
    // so far, oldest first, without the moves taken back.
    void masterIsGivenThePositionAndTheGameSoFar() {
        TForm1 form;
        SlowSearch search;
        search.release = true;
        form.MasterSearch = search.Search(&form);
        form.MasterLevel->trigger();

        Click(LowerCell(form, 2));
        QTRY_COMPARE(form.MoveTop(), 3);
        const TGameState afterFirst = search.State(0);
        QCOMPARE(afterFirst.ToMove, 2);
        QVERIFY(search.Earlier(0) == std::vector<TGameState>{TGameState::Start()});

        const TGameState beforeSecond = form.Board->State(1);
        Click(LowerCell(form, 6));
        QTRY_COMPARE(form.MoveTop(), 5);
        QCOMPARE(search.Earlier(1),
                 (std::vector<TGameState>{TGameState::Start(), afterFirst, beforeSecond}));
        QCOMPARE(search.State(1).ToMove, 2);

        form.mnBackClick();
        form.mnBackClick();
        Click(LowerCell(form, 4));
        QTRY_COMPARE(form.MoveTop(), 5);
        QCOMPARE(search.Earlier(2),
                 (std::vector<TGameState>{TGameState::Start(), afterFirst, beforeSecond}));
    }

    void windowKeepsHandlingEventsWhileThinking() {
        TForm1 form;
        SlowSearch search;
        form.MasterSearch = search.Search(&form);
        form.MasterLevel->trigger();
        bool working = false;
        bool hourglass = false;
        // A timer armed once the search runs must fire before it returns.
        search.onStart = [&] {
            QTimer::singleShot(20, &form, [&] {
                working = form.Thinking() && !form.Working();
                hourglass = QApplication::overrideCursor() != nullptr &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                search.release = true;
            });
        };
        Click(LowerCell(form, 2));
        QTRY_COMPARE(form.MoveTop(), 3);
        QVERIFY(!search.timedOut);
        QVERIFY(working);
        QVERIFY(hourglass);
        QVERIFY(!form.Thinking());
    }

    // Clicks on either row are no move while the master thinks; a
    // take-back stops it and takes the person's move back at once.
    void takeBackWhileThinkingStopsIt() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SlowSearch search;
        form.MasterSearch = search.Search(&form);
        form.MasterLevel->trigger();
        search.release = true;
        Click(LowerCell(form, 1));  // a first reply
        QTRY_COMPARE(form.MoveTop(), 3);
        search.release = false;
        const auto afterReply = PositionOf(*form.Board);

        std::vector<int> during;
        search.onStart = [&] {
            for (int n : {1, 5, 9}) {
                Click(LowerCell(form, n));
                Click(UpperCell(form, n));
            }
            during = PositionOf(*form.Board);
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        };
        Click(LowerCell(form, 2));
        QTRY_VERIFY(search.sawStop);
        QVERIFY(!search.timedOut);
        QCOMPARE(during.size(), afterReply.size());
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.lvRep->topLevelItemCount(), 2);
        QCOMPARE(PositionOf(*form.Board), afterReply);
        QVERIFY(!form.Thinking());
        // The person moves again, and the master answers that move.
        search.onStart = nullptr;
        search.release = true;
        Click(LowerCell(form, 3));
        QTRY_COMPARE(form.MoveTop(), 5);
        QCOMPARE(form.History()[3].StartNumber, 3);
        QCOMPARE(TotalBalls(*form.Board), 162);
    }

    void newGameWhileThinking_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("answer");
        QTest::newRow("menu, yes") << false << QStringLiteral("Да");
        QTest::newRow("Ctrl+R, yes") << true << QStringLiteral("Да");
        QTest::newRow("menu, no") << false << QStringLiteral("Нет");
    }

    void newGameWhileThinking() {
        QFETCH(bool, byKey);
        QFETCH(QString, answer);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        BoxAnswerer answerer(answer);
        SlowSearch search;
        form.MasterSearch = search.Search(&form);
        form.MasterLevel->trigger();
        search.onStart = [&] {
            if (byKey) {
                QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
            } else {
                form.N8->trigger();
            }
            // Answered Yes, the new game must stop the search itself.
            search.release = answer != QStringLiteral("Да");
        };
        const auto start = PositionOf(*form.Board);
        Click(LowerCell(form, 2));

        QTRY_COMPARE(
            answerer.texts,
            QStringList{QStringLiteral("Вы действительно хотите закончить текущую игру?")});
        QTRY_VERIFY(!form.Thinking());
        QVERIFY(!search.timedOut);
        QVERIFY(!form.Working());
        if (answer == QStringLiteral("Да")) {
            // The search's thread sees the stop within a few milliseconds of
            // the new game, on a busy machine a little later.
            QTRY_VERIFY(search.sawStop);
            QCOMPARE(form.MoveTop(), 1);
            QCOMPARE(form.lvRep->topLevelItemCount(), 0);
            QCOMPARE(PositionOf(*form.Board), start);
            QVERIFY(!form.GameStarted());
        } else {
            QTRY_COMPARE(form.MoveTop(), 3);
            QCOMPARE(form.lvRep->topLevelItemCount(), 2);
        }
        search.onStart = nullptr;
        search.release = true;
        const int moveTop = form.MoveTop();
        Click(LowerCell(form, 3));  // the game goes on as usual
        QTRY_COMPARE(form.MoveTop(), moveTop + 2);
        QCOMPARE(form.lvRep->topLevelItemCount(), form.MoveTop() - 1);
    }

    void closeWhileThinking_data() {
        QTest::addColumn<bool>("hint");
        QTest::newRow("reply") << false;
        QTest::newRow("hint") << true;
    }

    // Answered Yes, a close stops the search, keeps the person's move and
    // ends the window; no thread is left behind.
    void closeWhileThinking() {
        QFETCH(bool, hint);
        BoxAnswerer answerer;
        auto* form = new TForm1;
        QPointer<TForm1> alive(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        SlowSearch search;
        form->MasterSearch = search.Search(form);
        form->MasterLevel->trigger();
        int moveTopAtClose = 0;
        search.onStart = [form, &moveTopAtClose] {
            moveTopAtClose = form->MoveTop();
            form->close();
        };
        const int threads = ThreadCount();

        if (hint) {
            form->mnHint->trigger();
        } else {
            Click(LowerCell(*form, 2));
        }
        QTRY_VERIFY(alive.isNull());
        QVERIFY(search.sawStop);
        QVERIFY(!search.timedOut);
        QCOMPARE(moveTopAtClose, hint ? 1 : 2);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QTRY_VERIFY(alive.isNull());
        // A joined thread can still be counted for a moment while the
        // kernel finishes its exit; one left running would stay.
        QTRY_COMPARE(ThreadCount(), threads);
    }

    // With the real master and a long budget the close must not wait for it.
    void closeDuringALongThinkEndsLongBefore() {
        BoxAnswerer answerer;
        auto* form = new TForm1;
        QPointer<TForm1> alive(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->MasterLevel->trigger();
        form->MoveTimeClick(10000);
        // Fires while `Click` is waiting for the reply, about 300 ms into a think that may take 10
        // seconds.
        QTimer::singleShot(300, form, [form] { form->close(); });
        QElapsedTimer clock;
        clock.start();
        Click(LowerCell(*form, 2));
        QTRY_VERIFY(alive.isNull());
        // Half the thinking time: a close that waited for the search to use up its 10 seconds
        // would fail, while a slow machine still has room.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void hintFlashesTheCellAndMovesNothing_data() {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("number");
        QTest::newRow("the person against the computer") << true << 1 << 7;
        QTest::newRow("two people, before any move") << false << 1 << 9;
        QTest::newRow("two people, player 2 to move") << false << 2 << 4;
    }

    void hintFlashesTheCellAndMovesNothing() {
        QFETCH(bool, computer);
        QFETCH(int, side);
        QFETCH(int, number);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.MoveTimeClick(200);
        if (!computer) {
            form.N9Click();
        }
        if (side == 2) {
            // One move in a game of two people gets no reply, so it leaves player 2 to move.
            Click(LowerCell(form, 1));  // player 1 begins
        }
        LeaveOneCell(form, side, number);
        const auto position = PositionOf(*form.Board);
        const int moveTop = form.MoveTop();

        // Taken after the position is composed, so the only differences the watch can find are
        // those made by the flash.
        const std::vector<QImage> still = CellPictures(form);
        std::set<int> changed;
        QTimer watch;
        // The timer can fire only because the hint lets events through while it searches and
        // flashes. Each tick adds the cells that differ at that moment, so the set gathers every
        // cell that was seen to change.
        connect(&watch, &QTimer::timeout, [&] {
            const std::vector<QImage> now = CellPictures(form);
            for (int c = 1; c <= 18; ++c) {
                if (now[c - 1] != still[c - 1]) {
                    changed.insert(c);
                }
            }
        });
        watch.start(1);
        // At scale 0 the flash would have no length for the timer to catch; a tenth keeps it
        // visible and the test short.
        SetDelayScale(0.1);
        form.mnHint->trigger();
        watch.stop();

        // The board counts cells 1 to 18 but the hint names them 1 to 9 for each player: player
        // 2's number 4 is cell 13, and the tooltip still says 4.
        const int cell = side == 1 ? number : number + 9;
        QCOMPARE(changed, std::set<int>{cell});
        // The flash must leave the pictures exactly as they were before it.
        QVERIFY(CellPictures(form) == still);
        QCOMPARE(QToolTip::text(), QStringLiteral("Подсказка: лунка №%1").arg(number));
        QCOMPARE(PositionOf(*form.Board), position);
        QCOMPARE(form.MoveTop(), moveTop);
        QVERIFY(!form.Working());
        QToolTip::hideText();
    }

    void hintIgnored_data() {
        QTest::addColumn<QString>("situation");
        QTest::newRow("finished game") << "finished";
        QTest::newRow("the computer's turn") << "computer's turn";
        QTest::newRow("the mover has no ball") << "no ball";
    }

    void hintIgnored() {
        QFETCH(QString, situation);
        TForm1 form;
        form.MasterSearch = QuickSearch;
        form.MasterLevel->trigger();
        Click(LowerCell(form, 2));
        QTRY_COMPARE(form.MoveTop(), 3);
        if (situation == "finished") {
            ComposePosition(
                form, [](TGameState&) {}, true);
        } else if (situation == "computer's turn") {
            form.mnBackClick();
        } else {
            form.N9Click();  // two people; player 1 to move with an empty row
            LeaveOneCell(form, 1, 1);
            ComposePosition(form, [](TGameState& p) { p.Cells[1] = 0; });
        }
        SlowSearch search;
        form.MasterSearch = search.Search(&form);
        const auto position = PositionOf(*form.Board);
        form.mnHint->trigger();
        QCOMPARE(search.calls.load(), 0);
        QCOMPARE(PositionOf(*form.Board), position);
        QVERIFY(!form.Working());
    }

    // The shortcut asks for a hint for the person, who then still moves.
    void ctrlHAsksForAHint() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SlowSearch search;
        search.release = true;
        form.MasterSearch = search.Search(&form);
        // The master level is not chosen here, yet the hint goes to `MasterSearch`: a hint uses
        // the master's search whatever the level.
        QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(search.calls.load(), 1);
        // The search is given the untouched starting position with the person to move, not a
        // position after some trial move.
        QCOMPARE(search.State(0), TGameState::Start());
        QCOMPARE(form.MoveTop(), 1);
        QVERIFY(!form.GameStarted());
    }
};

QTEST_MAIN(MasterTest)
#include "test_master.moc"
