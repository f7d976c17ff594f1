// Whose turn the title names, what the board's views say about themselves,
// and playing by the keys 1-9.
#include <QtTest>

#include "app_test_support.h"
#include "base_view.h"
#include "board_labels.h"
#include "delay.h"
#include "window_title.h"

namespace {

const QString kYourTurn = QStringLiteral("Talvoro — ваш ход");
const QString kComputersTurn = QStringLiteral("Talvoro — ход компьютера");
const QString kDeadEnd = QStringLiteral("Talvoro — ход компьютера: верните ещё один ход");
const QString kAnyoneBegins = QStringLiteral("Talvoro — начинает любой игрок");
const QString kGameOver = QStringLiteral("Talvoro — игра окончена");

QString PlayerTurn(int player) {
    return QStringLiteral("Talvoro — ход игрока №%1").arg(player);
}

// The label each view should carry, worked out from the position here
// rather than with the program's own helpers.
QString ExpectedLabel(const TGameBoard& board, int cell, bool computer) {
    const int owner = cell <= 9 ? 1 : 2;
    const int number = cell <= 9 ? cell : cell - 9;
    const int claimant = 3 - owner;
    auto who = [computer](int p) {
        return QStringLiteral("игрока №") + QString::number(p) +
               (computer ? (p == 1 ? QStringLiteral(" (вы)") : QStringLiteral(" (компьютер)"))
                         : QString());
    };
    if (board.Tuz[claimant] == number) {
        return QStringLiteral("Туз ") + who(claimant);
    }
    return QStringLiteral("Лунка №") + QString::number(number) + " " + who(owner) + ": " +
           QString::number(board.CellCount[cell]);
}

// Every cell and base view carries, as tool tip and accessible name, the
// label of what the position holds there. Returns the first mismatch.
QString LabelMismatch(const TGameBoard& board, bool computer) {
    for (int cell = 1; cell <= 18; ++cell) {
        const QString expected = ExpectedLabel(board, cell, computer);
        const QWidget* view = board.CellView[cell];
        if (view->toolTip() != expected || view->accessibleName() != expected) {
            return QStringLiteral("cell %1: '%2' instead of '%3'")
                .arg(cell)
                .arg(view->toolTip(), expected);
        }
    }
    for (int p = 1; p <= 2; ++p) {
        const QString suffix =
            computer ? (p == 1 ? QStringLiteral(" (вы)") : QStringLiteral(" (компьютер)"))
                     : QString();
        const QString expected =
            QStringLiteral("База игрока №%1%2: %3").arg(p).arg(suffix).arg(board.BaseCount[p]);
        const QWidget* view = board.BaseView[p];
        if (view->toolTip() != expected || view->accessibleName() != expected) {
            return QStringLiteral("base %1: '%2' instead of '%3'")
                .arg(p)
                .arg(view->toolTip(), expected);
        }
    }
    return {};
}

void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(QChar('0' + (key - Qt::Key_0))),
                    autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
}

}  // namespace

class TurnAndKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDelayScale(0); }
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void titleFromState_data() {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("replying");
        QTest::addColumn<int>("toMove");
        QTest::addColumn<QString>("title");
        QTest::newRow("computer, person to move") << true << false << false << 1 << kYourTurn;
        QTest::newRow("computer, replying") << true << false << true << 2 << kComputersTurn;
        QTest::newRow("computer, reply taken back") << true << false << false << 2 << kDeadEnd;
        QTest::newRow("two, not started") << false << false << false << 0 << kAnyoneBegins;
        QTest::newRow("two, player 1") << false << false << false << 1 << PlayerTurn(1);
        QTest::newRow("two, player 2") << false << false << false << 2 << PlayerTurn(2);
        QTest::newRow("finished, computer") << true << true << false << 1 << kGameOver;
        QTest::newRow("finished while replying") << true << true << true << 2 << kGameOver;
        QTest::newRow("finished, two") << false << true << false << 2 << kGameOver;
    }

    void titleFromState() {
        QFETCH(bool, computer);
        QFETCH(bool, finished);
        QFETCH(bool, replying);
        QFETCH(int, toMove);
        QFETCH(QString, title);
        TTitleState state;
        state.playComputer = computer;
        state.finished = finished;
        state.computerReplying = replying;
        state.toMove = toMove;
        QCOMPARE(WindowTitle(state), title);
    }

    // The title through every kind of event against the computer, and the
    // title seen while the computer's reply is being shown.
    void titleFollowsTheGameAgainstTheComputer() {
        TForm1 form;
        BoxAnswerer answerer;
        QCOMPARE(form.windowTitle(), kYourTurn);

        QStringList duringReply;
        form.Board->SetOperationHook([&](const char*) {
            // The reply is filed before it is shown.
            if (form.History()[static_cast<size_t>(form.MoveTop() - 1)].Player == 2) {
                duringReply << form.windowTitle();
            }
        });
        Click(LowerCell(form, 2));
        form.Board->SetOperationHook({});
        QVERIFY(!duringReply.isEmpty());
        duringReply.removeDuplicates();
        QCOMPARE(duringReply, QStringList{kComputersTurn});
        QCOMPARE(form.windowTitle(), kYourTurn);

        form.mnBackClick();  // the reply only: the computer will not move by itself
        QCOMPARE(form.windowTitle(), kDeadEnd);
        Click(LowerCell(form, 5));  // refused
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(form.windowTitle(), kDeadEnd);
        form.mnBackClick();
        QCOMPARE(form.windowTitle(), kYourTurn);

        Click(LowerCell(form, 4));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);  // answered Yes
        QCOMPARE(form.MoveTop(), 1);
        QCOMPARE(form.windowTitle(), kYourTurn);
    }

    void titleFollowsAGameBetweenTwoPeople() {
        TForm1 form;
        BoxAnswerer answerer;
        form.N9->trigger();
        QCOMPARE(form.windowTitle(), kAnyoneBegins);
        Click(UpperCell(form, 4));  // player 2 begins
        QCOMPARE(form.windowTitle(), PlayerTurn(1));
        Click(LowerCell(form, 6));
        QCOMPARE(form.windowTitle(), PlayerTurn(2));
        form.mnBackClick();  // the turn goes back with the move
        QCOMPARE(form.CurPlayer(), 1);
        QCOMPARE(form.windowTitle(), PlayerTurn(1));
        form.mnBackClick();
        QCOMPARE(form.windowTitle(), kAnyoneBegins);
        Click(LowerCell(form, 6));
        QCOMPARE(form.windowTitle(), PlayerTurn(2));

        form.N9->trigger();  // the computer now, with the computer to move: it moves
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(form.windowTitle(), kYourTurn);
        form.N9->trigger();
        QCOMPARE(form.windowTitle(), PlayerTurn(1));

        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(form.windowTitle(), kAnyoneBegins);
    }

    // Player 1 has 72 balls and only the upper row's first cell left to
    // take: his move 2 captures 10 there and wins. The title says so while
    // the result is being announced, and the notice keeps its caption.
    void titleAtTheEndOfTheGame() {
        TForm1 form;
        BoxAnswerer answerer;
        ComposePosition(form, [](TGameState& p) {
            for (int cell = 11; cell <= 18; ++cell) {
                p.Cells[cell] = 0;
            }
            p.Bases[1] = 72;
        });
        QStringList titleDuringNotice;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, &form, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) {
                titleDuringNotice << form.windowTitle();
            }
        });
        watcher.start(0);
        Click(LowerCell(form, 2));
        watcher.stop();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Победил игрок №1")});
        QCOMPARE(answerer.captions, QStringList{QStringLiteral("Talvoro")});
        QVERIFY(!titleDuringNotice.isEmpty());
        QCOMPARE(titleDuringNotice.first(), kGameOver);
        QCOMPARE(form.windowTitle(), kGameOver);
        // Taking back the winning move opens the game again: the person
        // plays on.
        form.mnBackClick();
        QCOMPARE(form.windowTitle(), kYourTurn);
        Click(LowerCell(form, 3));
        QCOMPARE(form.MoveTop(), 3);  // his move and the computer's reply
    }

    // The labels keep up with every ball shown, not only with whole moves.
    void labelsFollowTheCountsBallByBall() {
        TForm1 form;
        QCOMPARE(LabelMismatch(*form.Board, true), QString());
        QCOMPARE(form.Board->CellView[3]->toolTip(), QStringLiteral("Лунка №3 игрока №1 (вы): 9"));
        QCOMPARE(form.Board->CellView[12]->toolTip(),
                 QStringLiteral("Лунка №3 игрока №2 (компьютер): 9"));
        QCOMPARE(form.Board->BaseView[1]->toolTip(), QStringLiteral("База игрока №1 (вы): 0"));

        QStringList mismatches;
        int pauses = 0;
        form.Board->SetOperationHook([&](const char* operation) {
            if (QByteArray(operation) == "Delay") {
                ++pauses;
                const QString mismatch = LabelMismatch(*form.Board, true);
                if (!mismatch.isEmpty()) {
                    mismatches << mismatch;
                }
            }
        });
        Click(LowerCell(form, 2));
        QVERIFY(pauses > 10);
        QCOMPARE(mismatches, QStringList());
        QCOMPARE(LabelMismatch(*form.Board, true), QString());
        form.mnBackClick();
        QCOMPARE(LabelMismatch(*form.Board, true), QString());
    }

    void labelsNameTheTuzAndDropTheRolesBetweenTwoPeople() {
        TForm1 form;
        std::vector<QImage> before;
        for (int cell = 1; cell <= 18; ++cell) {
            before.push_back(form.Board->CellView[cell]->Picture());
        }
        form.N9->trigger();  // two people: nobody is "вы"
        QCOMPARE(LabelMismatch(*form.Board, false), QString());
        QCOMPARE(form.Board->BaseView[2]->toolTip(), QStringLiteral("База игрока №2: 0"));
        for (int cell = 1; cell <= 18; ++cell) {
            QCOMPARE(form.Board->CellView[cell]->Picture(), before[cell - 1]);  // no pixel changes
        }

        // Player 2 claims the tuz at player 1's cell 4 by his move 6: of its
        // 8 balls the first stays, the rest go to his cells 7..9 and player
        // 1's cells 1..4, where the last makes 3.
        ComposePosition(form, [](TGameState& p) {
            p.Cells[4] = 2;
            p.Cells[6 + 9] = 8;
            p.Cells[13] += 8;  // keeps the total at 162
        });
        Click(UpperCell(form, 6));
        QCOMPARE(form.Board->Tuz[2], 4);
        QCOMPARE(form.Board->CellView[4]->toolTip(), QStringLiteral("Туз игрока №2"));
        QCOMPARE(LabelMismatch(*form.Board, false), QString());
        form.N9->trigger();
        QCOMPARE(form.Board->CellView[4]->toolTip(), QStringLiteral("Туз игрока №2 (компьютер)"));
        QCOMPARE(LabelMismatch(*form.Board, true), QString());
    }

    void moveRowsReadAsMoves() {
        TForm1 form;
        Click(LowerCell(form, 2));
        QCOMPARE(form.lvRep->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Ход 1: 2-1-10"));
        QCOMPARE(form.lvRep->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Ход 1: 2-1-10"));
        const QString reply = RowText(form, 1, 1);
        QCOMPARE(form.lvRep->topLevelItem(1)->data(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Ход 1: ") + reply);
        Click(LowerCell(form, 7));
        QCOMPARE(RowText(form, 2, 0), QStringLiteral("2:"));
        QVERIFY(form.lvRep->topLevelItem(2)
                    ->data(1, Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Ход 2: 7-")));
    }

    // Which row a cell key plays, for each way of play and turn.
    void cellKeysPlayForWhoeverIsToMove() {
        struct Case {
            const char* name;
            bool computer;
            int firstClickRow;  // 0: none; 1 or 2: one click on that row's cell 4 first
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int player;  // who moved by the key; 0: nothing was played
            int number;
        };
        const Case cases[] = {
            {"computer: the person", true, 0, Qt::Key_3, {}, 1, 3},
            {"computer: number pad", true, 0, Qt::Key_9, Qt::KeypadModifier, 1, 9},
            {"two: player 1 before the first move", false, 0, Qt::Key_5, {}, 1, 5},
            {"two: player 1 after player 2 began", false, 2, Qt::Key_2, {}, 1, 2},
            {"two: player 2 after player 1", false, 1, Qt::Key_7, {}, 2, 7},
            {"Ctrl+digit does nothing", true, 0, Qt::Key_3, Qt::ControlModifier, 0, 0},
            {"Alt+digit does nothing", false, 0, Qt::Key_3, Qt::AltModifier, 0, 0},
            {"0 is no cell", true, 0, Qt::Key_0, {}, 0, 0},
        };
        for (const Case& c : cases) {
            TForm1 form;
            if (!c.computer) {
                form.N9->trigger();
            }
            if (c.firstClickRow == 1) {
                Click(LowerCell(form, 4));
            } else if (c.firstClickRow == 2) {
                Click(UpperCell(form, 4));
            }
            const int filed = form.MoveTop();
            PressKey(&form, c.key, c.modifiers);
            if (c.player == 0) {
                QVERIFY2(form.MoveTop() == filed, c.name);
                continue;
            }
            QVERIFY2(form.MoveTop() > filed, c.name);
            QVERIFY2(form.History()[filed].Player == c.player, c.name);
            QVERIFY2(form.History()[filed].StartNumber == c.number, c.name);
        }
    }

    void cellKeysKeepTheClickGuardAndPlayOncePerPress() {
        TForm1 form;
        form.show();
        PressKey(&form, Qt::Key_2);
        QCOMPARE(form.MoveTop(), 3);

        SetDelayScale(0.01);
        bool checked = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Working());
            const int filed = form.MoveTop();
            PressKey(&form, Qt::Key_5);  // during a move: held off like a click
            QCOMPARE(form.MoveTop(), filed);
            checked = true;
        });
        PressKey(&form, Qt::Key_3);
        QVERIFY(checked);
        QCOMPARE(form.MoveTop(), 5);
        SetDelayScale(0);

        PressKey(&form, Qt::Key_6, {}, true);  // a repeat of a held key
        QCOMPARE(form.MoveTop(), 5);

        // The key is the window's: the list does not jump to the row
        // whose caption begins with the digit.
        form.lvRep->setFocus();
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(3));
        PressKey(form.lvRep, Qt::Key_1);
        QCOMPARE(form.MoveTop(), 7);
        QCOMPARE(form.lvRep->currentItem(), form.lvRep->topLevelItem(3));
    }
};

QTEST_MAIN(TurnAndKeysTest)
#include "test_turn_and_keys.moc"
