// Who plays, seen in the window: moves typed during a move, a click in a
// reviewed position where the computer is to move, and a game between two
// computers started and stopped from the menu.
#include <QToolTip>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"

namespace {

int32_t FirstCell(const TGameState& state, const std::vector<TGameState>&, const TMasterLimits&) {
    return FirstNonEmptyCell(state);
}

// Runs `input` once, in the middle of the next move shown on the board.
void DuringTheNextMove(TForm1& form, std::function<void()> input) {
    auto pending = std::make_shared<std::function<void()>>(std::move(input));
    form.Board->SetOperationHook([pending](const char* operation) {
        if (*pending && QByteArray(operation) == "Delay") {
            auto once = std::move(*pending);
            *pending = nullptr;
            once();
        }
    });
}

}  // namespace

class WhoPlaysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDelayScale(0); }

    void keysTypedDuringAMoveByTwoPeopleAreBothPlayed() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.N9Click();
        DuringTheNextMove(form, [&] { QTest::keyClick(&form, Qt::Key_5); });
        QTest::keyClick(&form, Qt::Key_3);
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.History()[1].Player * 10 + form.History()[1].StartNumber, 13);
        QCOMPARE(form.History()[2].Player * 10 + form.History()[2].StartNumber, 25);
    }

    void aKeyThatCannotBePlayedAfterTheMoveSaysSo() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DuringTheNextMove(form, [&] { QTest::keyClick(&form, Qt::Key_5); });
        QTest::keyClick(&form, Qt::Key_3);
        QCOMPARE(form.MoveTop(), 3);  // the person's move and the reply; the 5 was not his
        QCOMPARE(QToolTip::text(), QStringLiteral("Ход не сыгран: сейчас не ваша очередь"));
        QToolTip::hideText();
    }

    // Under review, after the person's move the computer is to move: the
    // click asks to play on, and the computer answers from there.
    void aClickInAReviewedComputersTurnPlaysOn() {
        TForm1 form;
        BoxAnswerer yes;
        Click(LowerCell(form, 2));
        Click(LowerCell(form, 4));
        QCOMPARE(form.MoveTop(), 5);
        form.ReviewMoves(1);
        Click(LowerCell(form, 7));
        QCOMPARE(yes.texts.size(), 1);
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.History()[1].StartNumber, 2);
        QCOMPARE(form.History()[2].Player, 2);
        QCOMPARE(form.ReviewedMoves(), -1);
    }

    // The result keeps its words; the score and the players come below.
    void theResultSaysTheScoreAndThePlayers() {
        TForm1 form;
        BoxAnswerer ok;
        ComposePosition(form, [](TGameState& p) {
            for (int cell = 11; cell <= 18; ++cell) {
                p.Cells[cell] = 0;
            }
            p.Bases[1] = 72;
        });
        Click(LowerCell(form, 2));
        QCOMPARE(ok.texts, QStringList{QStringLiteral("Победил игрок №1")});
        QCOMPARE(ok.details,
                 QStringList{QStringLiteral("Счёт 82 : 0\nИгрок №1: Вы; игрок №2: Компьютер "
                                            "(уровень 1)")});
    }

    void twoComputersPlayToTheEnd() {
        TForm1 form;
        BoxAnswerer ok;
        form.MasterSearch = FirstCell;
        form.ComputersItems.at(2)->trigger();  // the master against "Высокий"
        QVERIFY(form.ComputersPlay());
        QTRY_VERIFY_WITH_TIMEOUT(form.Game().Finished(), 30000);
        QCOMPARE(ok.texts.size(), 1);  // the result, announced once
        QCOMPARE(form.Board->BaseCount[1] + form.Board->BaseCount[2] > 81, true);
        form.mnComputersStop->trigger();
        QVERIFY(!form.ComputersPlay());
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — игра окончена"));
    }

    void aGameOfComputersStopsAtOnceWhenTold() {
        TForm1 form;
        BoxAnswerer ok;
        SetDelayScale(0.01);
        form.MasterSearch = FirstCell;
        form.ComputersItems.at(0)->trigger();
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — компьютер против компьютера"));
        QTRY_VERIFY(form.MoveTop() > 4);
        form.mnComputersStop->trigger();
        QVERIFY(!form.Thinking());
        QTRY_VERIFY(!form.Working());
        const int moveTop = form.MoveTop();
        QTest::qWait(100);
        // The person plays the lower row again, the level the upper one.
        QCOMPARE(form.MoveTop() - moveTop, form.Game().PlayerToMove() == 2 ? 1 : 0);
        QVERIFY(!form.Game().Finished());
        QVERIFY(form.Driver().Seat(1).IsPerson());
    }
};

QTEST_MAIN(WhoPlaysTest)
#include "test_who_plays.moc"
