// The master thinking on the person's time in the window: only on the
// person's turn against the master, stopped by every command that changes
// or may change the game, never touching the game, its menu items and
// their settings, and no thread left after the window.
#include <QActionGroup>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

#include "app_test_support.h"
#include "delay.h"
#include "private_home.h"

namespace {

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

QStringList Captions(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The window shown, against the master at 0.2 s a move, after the person's
// cell 3 and the master's reply: the master ponders.
void PlayAgainstTheMaster(TForm1& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.MasterLevel->trigger();
    form.MoveTimeClick(200);
    Click(LowerCell(form, 3));
    QTRY_COMPARE(form.MoveTop(), 3);
    QTRY_VERIFY(form.Pondering());
}

// What the person sees of the game, as one comparable value.
struct TShown {
    std::vector<int> position;
    int moveTop;
    int rows;
    QString title;
    bool operator==(const TShown& other) const {
        return position == other.position && moveTop == other.moveTop && rows == other.rows &&
               title == other.title;
    }
};

TShown Shown(TForm1& form) {
    return {PositionOf(*form.Board), form.MoveTop(), form.lvRep->topLevelItemCount(),
            form.windowTitle()};
}

// Notes, every millisecond, whether the master pondered while the window
// was at work (a move, a take-back, a reply, a hint shown) or a modal box
// was up.
class WorkWatch : public QObject {
public:
    explicit WorkWatch(const TForm1& form) : form_(form) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const bool box = QApplication::activeModalWidget() != nullptr;
            seenBox = seenBox || box;
            if (box || form_.Working()) {
                ponderedDuringWork = ponderedDuringWork || form_.Pondering();
            }
        });
        timer_.start();
    }
    bool seenBox = false;
    bool ponderedDuringWork = false;

private:
    const TForm1& form_;
    QTimer timer_;
};

}  // namespace

class PonderingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(home_)); }
    void init() {
        SetDelayScale(0);
        QSettings().clear();
    }

    void pondersOnlyOnThePersonsTurnAgainstTheMaster_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("ponders");
        QTest::newRow("after the master's reply") << "reply" << true;
        QTest::newRow("the start of a new game") << "new game" << true;
        QTest::newRow("two people") << "two people" << false;
        QTest::newRow("a lower level") << "level 3" << false;
        QTest::newRow("switched off") << "off" << false;
        QTest::newRow("the game ended") << "ended" << false;
        QTest::newRow("the master's turn after a take-back") << "take-back" << false;
        QTest::newRow("an earlier position reviewed") << "review" << false;
        QTest::newRow("the window hidden") << "hidden" << false;
        QTest::newRow("a stand-in for the master") << "stand-in" << false;
    }

    void pondersOnlyOnThePersonsTurnAgainstTheMaster() {
        QFETCH(QString, situation);
        QFETCH(bool, ponders);
        BoxAnswerer yes;
        TForm1 form;
        PlayAgainstTheMaster(form);
        if (situation == "new game") {
            form.N8->trigger();
            QCOMPARE(form.MoveTop(), 1);
        } else if (situation == "two people") {
            form.N9->trigger();
        } else if (situation == "level 3") {
            form.MiddleLevel->trigger();
        } else if (situation == "off") {
            form.mnPonder->trigger();
            QVERIFY(!form.PonderOn());
        } else if (situation == "ended") {
            ComposePosition(
                form, [](TGameState&) {}, true);
        } else if (situation == "take-back") {
            form.mnBack->trigger();
        } else if (situation == "review") {
            form.ReviewMoves(1);
        } else if (situation == "hidden") {
            form.hide();
        } else if (situation == "stand-in") {
            form.MasterSearch = [](const TGameState& state, const std::vector<TGameState>&,
                                   const TMasterLimits&) { return FirstNonEmptyCell(state); };
            Click(LowerCell(form, 5));
            QTRY_COMPARE(form.MoveTop(), 5);
        }
        QCOMPARE(form.Pondering(), ponders);
        if (ponders) {
            TGameState position = form.Game().Position();
            position.ToMove = 1;
            QVERIFY(form.Ponder()->Opponent() == position);
        }
    }

    // The pondering that ran when a command came was stopped: either none
    // runs after it, or a new one started on what the command left. Moves
    // are shown, and boxes the command asks come up, with nothing pondering.
    void everyCommandStopsIt_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("asks");
        QTest::newRow("a click on a cell") << "click" << false;
        QTest::newRow("a cell's key") << "key" << false;
        QTest::newRow("take-back") << "take-back" << false;
        QTest::newRow("redo") << "redo" << false;
        QTest::newRow("new game, answered No") << "new game" << true;
        QTest::newRow("opening a file") << "open" << true;
        QTest::newRow("review") << "review" << false;
        QTest::newRow("the level") << "level" << false;
        QTest::newRow("the way of play") << "two people" << false;
        QTest::newRow("a hint") << "hint" << false;
        QTest::newRow("the analysis") << "analysis" << false;
        QTest::newRow("closing, answered No") << "close" << true;
    }

    void everyCommandStopsIt() {
        QFETCH(QString, command);
        QFETCH(bool, asks);
        const QString path = home_.filePath(QStringLiteral("two-moves.pgn"));
        TForm1 form;
        form.AnalysisDepth = 2;
        PlayAgainstTheMaster(form);
        if (command == "redo") {
            form.mnBack->trigger();
            form.mnBack->trigger();
            QVERIFY(form.Pondering());
        }
        if (command == "open") {
            QVERIFY(form.SaveGameFile(path));
        }
        SetDelayScale(0.05);    // the moves take a while, and the watch looks meanwhile
        WorkWatch watch(form);  // first: it looks at each box before it is answered
        BoxAnswerer answerer(command == "open" ? QStringLiteral("Да") : QStringLiteral("Нет"));
        const int64_t before = form.Ponder()->Searches();
        if (command == "click") {
            Click(LowerCell(form, 5));
            QTRY_COMPARE(form.MoveTop(), 5);
        } else if (command == "key") {
            QTest::keyClick(&form, Qt::Key_5);
            QTRY_COMPARE(form.MoveTop(), 5);
        } else if (command == "take-back") {
            form.mnBack->trigger();
            QCOMPARE(form.MoveTop(), 2);
        } else if (command == "redo") {
            form.mnRedo->trigger();
            QCOMPARE(form.MoveTop(), 2);
        } else if (command == "new game") {
            form.N8->trigger();
        } else if (command == "open") {
            QVERIFY(form.OpenGameFile(path));
        } else if (command == "review") {
            form.ReviewMoves(1);
        } else if (command == "level") {
            form.HighLevel->trigger();
        } else if (command == "two people") {
            form.N9->trigger();
        } else if (command == "hint") {
            form.mnHint->trigger();
        } else if (command == "analysis") {
            form.mnAnalyse->trigger();
            QVERIFY(form.Analysing());
            QVERIFY(!form.Pondering());
            QTRY_VERIFY_WITH_TIMEOUT(!form.Analysing(), 20000);
        } else if (command == "close") {
            form.close();
            QVERIFY(form.isVisible());
        }
        QCOMPARE(watch.seenBox, asks);
        QVERIFY(!watch.ponderedDuringWork);
        QVERIFY(!form.Pondering() || form.Ponder()->Searches() > before);
        QVERIFY(!form.Working());
    }

    // A search for the reply or the hint never runs beside the pondering:
    // the master is one thread's at a time.
    void replyAndHintWaitForNoPondering() {
        TForm1 form;
        PlayAgainstTheMaster(form);
        std::atomic<int> searches{0};
        std::atomic<bool> besidePondering{false};
        std::atomic<int> threads{0};
        const TPonder* ponder = form.Ponder();
        form.MasterSearch = [&](const TGameState& state, const std::vector<TGameState>&,
                                const TMasterLimits& limits) {
            ++searches;
            besidePondering = besidePondering || ponder->Searching();
            threads = limits.Threads;
            return FirstNonEmptyCell(state);
        };
        form.mnHint->trigger();
        Click(LowerCell(form, 5));
        QTRY_COMPARE(searches.load(), 2);
        QVERIFY(!besidePondering);
        QCOMPARE(threads.load(), form.MasterThreads);
    }

    // Half a second of pondering leaves the game as it was; a click then
    // plays at once, and the master's reply follows.
    void neverTouchesTheGame() {
        TForm1 form;
        PlayAgainstTheMaster(form);
        const TShown before = Shown(form);
        const std::vector<TMoveRecord> filed = form.Game().FiledMoves();
        QTest::qWait(500);
        QVERIFY(form.Pondering());
        QVERIFY(Shown(form) == before);
        QVERIFY(form.Game().FiledMoves() == filed);
        Click(LowerCell(form, 7));
        QTRY_COMPARE(form.MoveTop(), 5);
        QCOMPARE(form.History()[3].StartNumber, 7);
        QCOMPARE(form.lvRep->topLevelItemCount(), 4);
        QCOMPARE(TotalBalls(*form.Board), 162);
    }

    // Closed while it ponders, the window leaves no thread behind, whether
    // it was closed at rest or behind its own question.
    void closeWhilePondering_data() {
        QTest::addColumn<bool>("asked");
        QTest::newRow("the close question answered Yes") << true;
        QTest::newRow("the window destroyed") << false;
    }

    void closeWhilePondering() {
        QFETCH(bool, asked);
        BoxAnswerer yes;
        auto* form = new TForm1;
        QPointer<TForm1> alive(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->MoveTimeClick(200);
        const int threads = ThreadCount();
        form->MasterLevel->trigger();
        QVERIFY(form->Pondering());
        QTest::qWait(50);
        if (asked) {
            form->close();
        } else {
            delete form;
        }
        QTRY_VERIFY(alive.isNull());
        QTRY_COMPARE(ThreadCount(), threads);
    }

    // The items beside the level, their defaults, and both kept for the
    // next run.
    void menuItemsAndTheirSettings() {
        const int cores = TForm1::MaxMasterThreads();
        QVERIFY(cores >= 1);
        QCOMPARE(TForm1::DefaultMasterThreads(), std::max(1, cores - 1));
        {
            TForm1 first;
            first.RestoreChoices();
            QMenu* game = first.menuBar()->actions().at(0)->menu();
            const QStringList captions = Captions(game->actions());
            const int times = captions.indexOf(QStringLiteral("Время на ход"));
            QVERIFY(times > captions.indexOf(QStringLiteral("Уровень компьютера")));
            QCOMPARE(captions.value(times + 1), QStringLiteral("Думать в ваше время"));
            QCOMPARE(captions.value(times + 2), QStringLiteral("Ядра процессора"));
            QVERIFY(first.mnPonder->isCheckable());
            QVERIFY(first.mnPonder->isChecked());
            QVERIFY(first.PonderOn());
            QCOMPARE(int(first.ThreadItems.size()), cores);
            QCOMPARE(first.ThreadItems.front()->text(), QStringLiteral("1"));
            QCOMPARE(first.ThreadItems.back()->text(), QString::number(cores));
            QVERIFY(first.ThreadItems.front()->actionGroup()->isExclusive());
            QCOMPARE(first.MasterThreads, TForm1::DefaultMasterThreads());
            QVERIFY(first.ThreadItems.at(first.MasterThreads - 1)->isChecked());

            first.mnPonder->trigger();
            first.ThreadItems.back()->trigger();
            first.ThreadsClick(cores + 1);  // not in the menu: nothing changes
            QCOMPARE(first.MasterThreads, cores);
        }
        TForm1 second;
        second.RestoreChoices();
        QVERIFY(!second.PonderOn());
        QVERIFY(!second.mnPonder->isChecked());
        QCOMPARE(second.MasterThreads, cores);
        QVERIFY(second.ThreadItems.back()->isChecked());
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(PonderingTest)
#include "test_pondering.moc"
