// The game flow driven through the real window with real clicks: play
// against the computer and between two people, the move list, take-backs.
#include <QtTest>
#include <random>

#include "app_test_support.h"
#include "delay.h"

class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetDelayScale(0);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void firstMoveAgainstComputerFilesTwoRows() {
        TForm1 form;
        Click(LowerCell(form, 2));
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.lvRep->topLevelItemCount(), 2);
        QCOMPARE(RowText(form, 0, 0), QStringLiteral("1:"));
        QCOMPARE(RowText(form, 0, 1), QStringLiteral("2-1-10"));
        QCOMPARE(RowText(form, 1, 0), QString());
        QCOMPARE(form.History()[2].Player, 2);
        QCOMPARE(TotalBalls(*form.Board), 162);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void upperRowIgnoredAgainstComputer() {
        TForm1 form;
        const auto before = PositionOf(*form.Board);
        Click(UpperCell(form, 3));
        QCOMPARE(form.MoveTop(), 1);
        QVERIFY(!form.GameStarted());
        QCOMPARE(PositionOf(*form.Board), before);
    }

    void takeBackReplyThenOwnMove() {
        TForm1 form;
        const auto start = PositionOf(*form.Board);
        Click(LowerCell(form, 2));
        const auto afterPerson = [&] {
            TForm1 probe;  // the person's move alone, on a second board
            TMoveRecord record;
            probe.Board->MakeMove(1, 2, record);
            return PositionOf(*probe.Board);
        }();

        form.mnBackClick();
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(form.lvRep->topLevelItemCount(), 1);
        QCOMPARE(PositionOf(*form.Board), afterPerson);

        // MoveTop is even: the person's clicks are refused.
        Click(LowerCell(form, 5));
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(PositionOf(*form.Board), afterPerson);

        form.mnBackClick();
        QCOMPARE(form.MoveTop(), 1);
        QCOMPARE(form.lvRep->topLevelItemCount(), 0);
        QCOMPARE(PositionOf(*form.Board), start);

        form.mnBackClick();  // nothing left to take back
        QCOMPARE(form.MoveTop(), 1);

        Click(LowerCell(form, 5));
        QCOMPARE(form.MoveTop(), 3);
    }

    void passesAreFiled() {
        TForm1 form;
        ComposePosition(form, [](TGameState& p) {
            // The computer's row is empty: its answer is a pass.
            for (int c = 10; c <= 18; ++c) {
                p.Bases[2] += p.Cells[c];
                p.Cells[c] = 0;
            }
            p.Bases[2] -= 40;  // keep the game going: no base past 81
            p.Bases[1] += 40;
            p.Cells[1] = 0;
            p.Bases[1] += 9;
        });
        Click(LowerCell(form, 1));  // an own empty cell: a pass
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(RowText(form, 0, 1), QStringLiteral("1-0-0"));
        QCOMPARE(RowText(form, 1, 1), QStringLiteral("0-0-0"));
        QCOMPARE(form.History()[2].StartNumber, 0);
        QCOMPARE(form.History()[2].Balls, 0);
    }

    void wholeGamesAtEveryLevel_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("Начальный") << 1;
        QTest::newRow("Средний") << 3;
        QTest::newRow("Высокий") << 5;
    }

    void wholeGamesAtEveryLevel() {
        QFETCH(int, level);
        TForm1 form;
        BoxAnswerer answerer;
        if (level == 3) {
            form.MiddleLevelClick();
        } else if (level == 5) {
            form.HighLevelClick();
        }
        QCOMPARE(form.AiDepth(), level);

        std::mt19937 random(static_cast<unsigned>(level));
        for (int clicks = 0; clicks < 3000 && !form.Board->Finished; ++clicks) {
            std::vector<int> filled;
            for (int n = 1; n <= 9; ++n) {
                if (form.Board->CellCount[n] > 0) {
                    filled.push_back(n);
                }
            }
            const int n = filled.empty() ? 1 : filled[random() % filled.size()];
            Click(LowerCell(form, n));
            QCOMPARE(TotalBalls(*form.Board), 162);
            QCOMPARE(form.lvRep->topLevelItemCount(), form.MoveTop() - 1);
        }
        QVERIFY(form.Board->Finished);
        QCOMPARE(answerer.texts.size(), 1);
        const QStringList results = {QStringLiteral("Победил игрок №1"),
                                     QStringLiteral("Победил игрок №2"), QStringLiteral("Ничья")};
        QVERIFY(results.contains(answerer.texts.first()));
        QCOMPARE(answerer.captions.first(), QStringLiteral("Talvoro"));
        QCOMPARE(answerer.buttons.first(), QStringList{QStringLiteral("OK")});

        // A finished board refuses every click ...
        const int filed = form.MoveTop();
        const auto final = PositionOf(*form.Board);
        for (int n = 1; n <= 9; ++n) {
            Click(LowerCell(form, n));
        }
        QCOMPARE(form.MoveTop(), filed);
        QCOMPARE(PositionOf(*form.Board), final);

        // ... but moves can still be taken back, and taking back the last
        // one opens the game again ...
        form.mnBackClick();
        QCOMPARE(form.MoveTop(), filed - 1);
        QCOMPARE(TotalBalls(*form.Board), 162);
        QVERIFY(!form.Board->Finished);
        QVERIFY(!form.Game().Finished());

        // ... and a new game starts afresh.
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(answerer.texts.size(), 2);
        QCOMPARE(answerer.captions.last(), QStringLiteral("Игра"));
        QCOMPARE(answerer.buttons.last(),
                 (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        QVERIFY(!form.Board->Finished);
        QCOMPARE(form.MoveTop(), 1);
        QCOMPARE(form.lvRep->topLevelItemCount(), 0);
        QVERIFY(!form.GameStarted());
        for (int c = 1; c <= 18; ++c) {
            QCOMPARE(form.Board->CellCount[c], 9);
        }
        QCOMPARE(form.AiDepth(), level);
        Click(LowerCell(form, 2));
        QCOMPARE(form.MoveTop(), 3);
    }

    void twoPeopleFirstClickChoosesWhoBegins() {
        TForm1 form;
        form.N9Click();
        QVERIFY(!form.PlayComputer());
        QVERIFY(!form.N9->isChecked());

        Click(UpperCell(form, 1));  // player 2 begins
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(RowText(form, 0, 0), QString());
        Click(UpperCell(form, 2));  // not his turn now
        QCOMPARE(form.MoveTop(), 2);
        Click(LowerCell(form, 2));
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(RowText(form, 1, 0), QStringLiteral("2:"));  // player 2 began

        // Taking a move back gives the turn back with it: player 2, who
        // moved last, may not move twice in a row.
        form.mnBackClick();
        QCOMPARE(form.MoveTop(), 2);
        Click(UpperCell(form, 3));
        QCOMPARE(form.MoveTop(), 2);
        Click(LowerCell(form, 4));
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.History()[2].Player, 1);
    }

    void historyGrowsPastTwoHundredMoves() {
        TForm1 form;
        form.N9Click();
        // Empty cell 1 of both rows, then both players pass on it.
        for (int i = 0; i < 2; ++i) {
            Click(LowerCell(form, 1));
            Click(UpperCell(form, 1));
        }
        QCOMPARE(form.Board->CellCount[1], 0);
        QCOMPARE(form.Board->CellCount[10], 0);
        while (form.MoveTop() <= 205) {
            Click(form.MoveTop() % 2 == 1 ? LowerCell(form, 1) : UpperCell(form, 1));
            if (form.MoveTop() == 201) {
                QCOMPARE(form.History().size(), size_t(404));
            }
            if (form.MoveTop() == 202) {
                QCOMPARE(form.History().size(), size_t(405));
            }
        }
        QCOMPARE(form.lvRep->topLevelItemCount(), form.MoveTop() - 1);
        for (int row = 0; row < form.MoveTop() - 1; ++row) {
            const TMoveRecord& record = form.History()[row + 1];
            QCOMPARE(RowText(form, row, 1), QStringLiteral("%1-%2-%3")
                                                .arg(record.StartNumber)
                                                .arg(record.LastNumber)
                                                .arg(record.Captured));
            QCOMPARE(RowText(form, row, 0),
                     record.Player == 1 ? QStringLiteral("%1:").arg(row / 2 + 1) : QString());
            const QColor expected = row % 2 == 1 ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white);
            QCOMPARE(form.lvRep->topLevelItem(row)->background(1).color(), expected);
        }
        // Taking moves back below 200 keeps every earlier entry.
        while (form.MoveTop() > 150) {
            form.mnBackClick();
        }
        QCOMPARE(form.History()[4].StartNumber, 1);
        QCOMPARE(form.lvRep->topLevelItemCount(), 149);
        QCOMPARE(TotalBalls(*form.Board), 162);
    }
};

QTEST_MAIN(GameFlowTest)
#include "test_game_flow.moc"
