// The main window itself: its menu, shortcuts, confirmations, the about
// box, and input that arrives while a move is being shown.
#include <QPushButton>
#include <QtTest>

#include "about_box.h"
#include "ai_snapshot.h"
#include "app_test_support.h"
#include "delay.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDelayScale(0); }

    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void startValuesAndLayout() {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro"));
        QCOMPARE(form.centralWidget()->size(), QSize(800, 504));
        QCOMPARE(form.Board->geometry(), QRect(0, 0, 684, 504));
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        QCOMPARE(form.lvRep->columnWidth(0), 25);
        QCOMPARE(form.lvRep->columnWidth(1), 80);
        QVERIFY(form.lvRep->isHeaderHidden());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(AiDepth, 1);
        QVERIFY(form.BeginnerLevel->isChecked());
        QVERIFY(!form.MiddleLevel->isChecked());
        QVERIFY(form.N9->isChecked());
        QCOMPARE(form.History.size(), size_t(200));
    }

    void levelCommandsFormOneRadioGroup() {
        TForm1 form;
        form.HighLevel->trigger();
        QCOMPARE(AiDepth, 5);
        QVERIFY(form.HighLevel->isChecked());
        QVERIFY(!form.BeginnerLevel->isChecked());
        form.MiddleLevel->trigger();
        QCOMPARE(AiDepth, 3);
        QVERIFY(!form.HighLevel->isChecked());
    }

    void levelChangeTakesEffectAtNextReply() {
        // A position where the levels disagree: find one by playing, and
        // check that the reply matches the computer at the chosen level.
        TForm1 form;
        Click(LowerCell(form, 3));
        form.HighLevel->trigger();
        TAi reference;
        reference.Position = AiSnapshot(*form.Board);
        TMoveRecord personMove;
        {
            TForm1 probe;  // the same position on a second board: the person plays 4
            for (int c = 1; c <= 18; ++c)
                probe.Board->CellCount[c] = form.Board->CellCount[c];
            for (int p = 1; p <= 2; ++p) {
                probe.Board->BaseCount[p] = form.Board->BaseCount[p];
                probe.Board->Tuz[p] = form.Board->Tuz[p];
            }
            probe.Board->MakeMove(1, 4, personMove);
            reference.Position = AiSnapshot(*probe.Board);
        }
        AiDepth = 5;
        const int expected = reference.ChooseMove();
        Click(LowerCell(form, 4));
        QCOMPARE(form.History[form.MoveTop - 1].StartNumber, expected);
    }

    void newGameAsksOnlyAfterAGameHasStarted() {
        TForm1 form;
        BoxAnswerer answerer(QStringLiteral("Нет"));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        form.N8->trigger();
        QCOMPARE(answerer.texts.size(), 0);

        Click(LowerCell(form, 2));
        const auto played = PositionOf(*form.Board);
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закончить текущую игру?")});
        QCOMPARE(form.MoveTop, 3);
        QCOMPARE(PositionOf(*form.Board), played);

        answerer.SetAnswer(QStringLiteral("Да"));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.MoveTop, 1);
        QVERIFY(!form.GameStarted);
    }

    void questionDefaultsToYesAndEscapeAnswersNo() {
        TForm1 form;
        Click(LowerCell(form, 2));
        QString defaultButton;
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        form.N8->trigger();
        QCOMPARE(defaultButton, QStringLiteral("Да"));
        QCOMPARE(form.MoveTop, 3);
        QVERIFY(form.GameStarted);
    }

    void lettersWithoutCtrlDoNothing() {
        TForm1 form;
        BoxAnswerer answerer;
        Click(LowerCell(form, 2));
        QTest::keyClick(&form, Qt::Key_R);
        QTest::keyClick(&form, Qt::Key_Z);
        QCOMPARE(form.MoveTop, 3);
        QCOMPARE(answerer.texts.size(), 0);
        QTest::keyClick(form.lvRep, Qt::Key_Z, Qt::ControlModifier);  // seen from any control
        QCOMPARE(form.MoveTop, 2);
    }

    void closeAnsweredNoChangesNothing() {
        TForm1 form;
        form.show();
        BoxAnswerer answerer(QStringLiteral("Нет"));
        Click(LowerCell(form, 2));
        const auto played = PositionOf(*form.Board);
        form.N7->trigger();
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QCOMPARE(answerer.captions, QStringList{QStringLiteral("Игра")});
        QVERIFY(form.isVisible());
        QCOMPARE(PositionOf(*form.Board), played);
        QCOMPARE(form.lvRep->topLevelItemCount(), 2);
    }

    void inputDuringAnAnimationIsHeldOff() {
        TForm1 form;
        form.show();
        BoxAnswerer answerer;
        Click(LowerCell(form, 2));
        SetDelayScale(0.01);

        bool checked = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Working());
            const auto during = PositionOf(*form.Board);
            const int filed = form.MoveTop;
            Click(LowerCell(form, 5));
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            form.mnBack->trigger();
            QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
            form.N8->trigger();
            QCOMPARE(PositionOf(*form.Board), during);
            QCOMPARE(form.MoveTop, filed);
            QCOMPARE(answerer.texts.size(), 0);
            form.HighLevel->trigger();  // level commands stay usable
            checked = true;
        });
        Click(LowerCell(form, 3));
        QVERIFY(checked);
        QCOMPARE(AiDepth, 5);
        QCOMPARE(form.MoveTop, 5);
        QCOMPARE(TotalBalls(*form.Board), 162);
        QVERIFY(!form.Working());

        // The same during a take-back.
        checked = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Working());
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            Click(LowerCell(form, 5));
            checked = true;
        });
        form.mnBackClick();
        QVERIFY(checked);
        QCOMPARE(form.MoveTop, 4);
        QCOMPARE(form.lvRep->topLevelItemCount(), 3);
    }

    void computerSwitchedOnDuringPlayerTwosMoveDoesNotReply() {
        TForm1 form;
        form.N9Click();  // two people
        SetDelayScale(0.01);
        QTimer::singleShot(0, &form, [&] { form.N9->trigger(); });
        Click(UpperCell(form, 3));  // player 2 begins
        QVERIFY(form.PlayComputer);
        QCOMPARE(form.MoveTop, 2);  // his move only: no reply on his behalf
        QCOMPARE(form.History[1].Player, 2);
    }

    void closeDuringAnAnimationEndsCleanly() {
        auto* form = new TForm1;
        QPointer<TForm1> guard(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        BoxAnswerer answerer;
        SetDelayScale(0.01);
        QTimer::singleShot(0, form, [form] { form->close(); });
        Click(LowerCell(*form, 2));
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QTRY_VERIFY(guard.isNull());  // closed and deleted once the move was done
    }

    void aboutBoxClosesOnlyOnAClick() {
        TForm1 form;
        form.show();
        TForm2* about = form.Form2;
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about->size(), QSize(320, 240));

        QPoint firstPlace;
        QTimer::singleShot(0, about, [&] {
            firstPlace = about->pos();
            QTest::keyClick(about, Qt::Key_Escape);
            QTest::keyClick(about, Qt::Key_Return);
            QVERIFY(about->isVisible());
            QTest::mouseClick(about->findChild<QWidget*>("Image1"), Qt::LeftButton, {},
                              QPoint(300, 10));
        });
        form.N3->trigger();
        QVERIFY(!about->isVisible());

        form.move(form.pos() + QPoint(40, 30));
        QPoint secondPlace;
        QTimer::singleShot(0, about, [&] {
            secondPlace = about->pos();
            QTest::mouseClick(about->findChild<QWidget*>("Image1"), Qt::LeftButton);
        });
        form.N3->trigger();
        QCOMPARE(secondPlace, firstPlace);
    }

    void rulesHelpOpensAndCloses() {
        TForm1 form;
        form.mnRules->trigger();
        QWidget* help = form.Help.Window();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(help->findChild<QObject*>() != nullptr);
        form.Help.Command(THelpSystem::kQuit, 0);
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
