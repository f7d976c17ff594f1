// Play by the tournament rules and on a clock, in the window: the menu's
// choices, the clocks beside the board, and the empty cell refused aloud.
#include <QLabel>
#include <QToolTip>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"

class TournamentPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDelayScale(0); }

    // With nothing chosen the list fills the column beside the board, as it
    // always has; on a clock the clocks take its top and bottom.
    void theClocksStandBesideTheRowsTheyTime() {
        TForm1 form;
        BoxAnswerer yes;
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        QVERIFY(!form.ClockLabel(1)->isVisible() && form.ClockItems.at(0)->isChecked());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ClockItems.at(3)->trigger();  // 5 minutes + 3 seconds
        QVERIFY(form.Game().TimeControl().HasClock());
        QVERIFY(form.ClockLabel(1)->isVisible());
        QCOMPARE(form.ClockLabel(1)->text(), QStringLiteral("5:00"));
        // The clocks are on the players' cards, above and below the list.
        const auto inClient = [&form](const QWidget* widget) {
            return QRect(widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size());
        };
        QVERIFY(inClient(form.ClockLabel(2)).bottom() < form.lvRep->geometry().top());
        QVERIFY(inClient(form.ClockLabel(1)).top() > form.lvRep->geometry().bottom());
        Click(LowerCell(form, 2));  // the person's move and the reply
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.Driver().Clock().Running(), 1);
        QVERIFY(form.ClockLabel(1)->styleSheet().contains(QStringLiteral("bold")));
        QVERIFY(!form.ClockLabel(2)->styleSheet().contains(QStringLiteral("bold")));
        form.ClockItems.at(0)->trigger();  // no clock: asked, answered Yes
        QCOMPARE(yes.texts.size(), 1);
        QCOMPARE(form.MoveTop(), 1);
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        QVERIFY(!form.ClockLabel(1)->isVisible());
    }

    void aClockChosenDuringAGameStartsANewOneAfterAsking() {
        TForm1 form;
        BoxAnswerer no(QStringLiteral("Нет"));
        Click(LowerCell(form, 2));
        form.ClockItems.at(1)->trigger();
        QCOMPARE(no.texts.size(), 1);
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(!form.Game().TimeControl().HasClock());
        QVERIFY(form.ClockItems.at(0)->isChecked());
        no.SetAnswer(QStringLiteral("Да"));
        form.ClockItems.at(1)->trigger();
        QCOMPARE(form.MoveTop(), 1);
        QVERIFY(form.ClockItems.at(1)->isChecked());
        QCOMPARE(form.ClockLabel(2)->text(), QStringLiteral("1:00:00"));
    }

    void anEmptyCellIsRefusedByTheTournamentRules() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.N9Click();  // two people
        form.mnTournamentRules->trigger();
        QCOMPARE(form.Game().Rules(), ERules::Tournament);
        for (const auto& [row, number] : {std::pair{1, 1}, {2, 1}, {1, 1}, {2, 1}}) {
            Click(row == 1 ? LowerCell(form, number) : UpperCell(form, number));
        }
        QCOMPARE(form.Board->CellCount[1], 0);
        Click(LowerCell(form, 1));
        QCOMPARE(form.MoveTop(), 5);
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("По турнирным правилам пустую лунку выбрать нельзя"));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TournamentPlayTest)
#include "test_tournament_play.moc"
