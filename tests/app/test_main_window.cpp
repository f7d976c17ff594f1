// The main window itself: its menu, shortcuts, confirmations, the about
// box, and input that arrives while a move is being shown.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include "about_box.h"
#include "ai_snapshot.h"
#include "app_test_support.h"
#include "delay.h"
#include "message_boxes.h"
#include "window_keys.h"

namespace {

// The width the list's item delegate asks for the text of one item.
int NeededWidth(QTreeWidget* list, int row, int column) {
    // Measures through the list's own delegate, so the result includes the padding the delegate
    // adds as well as the bare text. The option takes its style and font from the list, because a
    // different font would give a width that says nothing about the real column.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = list->topLevelItem(row)->text(column);
    const QModelIndex index = list->model()->index(row, column);
    return list->itemDelegate()->sizeHint(option, index).width();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so a scale of 0.01 left by one test cannot slow
    // down or change the next.
    void init() { SetDelayScale(0); }

    // Tests show and close windows, and by default Qt would ask the application to quit when the
    // last visible one closes, in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void startValuesAndLayout() {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — ваш ход"));
        QCOMPARE(form.centralWidget()->size(), QSize(800, 504));
        QCOMPARE(form.Board->geometry(), QRect(0, 0, 684, 504));
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.lvRep->columnWidth(0) + form.lvRep->columnWidth(1),
                 form.lvRep->viewport()->width());
        QVERIFY(form.lvRep->isHeaderHidden());
        QCOMPARE(form.AiDepth(), 1);
        QVERIFY(form.BeginnerLevel->isChecked());
        QVERIFY(!form.MiddleLevel->isChecked());
        QVERIFY(form.N9->isChecked());
        QCOMPARE(form.History().size(), size_t(200));
    }

    void levelCommandsFormOneRadioGroup() {
        TForm1 form;
        form.HighLevel->trigger();
        QCOMPARE(form.AiDepth(), 5);
        QVERIFY(form.HighLevel->isChecked());
        QVERIFY(!form.BeginnerLevel->isChecked());
        form.MiddleLevel->trigger();
        QCOMPARE(form.AiDepth(), 3);
        QVERIFY(!form.HighLevel->isChecked());
    }

    void levelChangeTakesEffectAtNextReply() {
        // A position where the levels disagree: find one by playing, and
        // check that the reply matches the computer at the chosen level.
        TForm1 form;
        // With the delay scale at 0 this click returns with both the person's move and the
        // computer's reply made, so the level changes between two complete turns.
        Click(LowerCell(form, 3));
        form.HighLevel->trigger();
        TAi reference;
        TMoveRecord personMove;
        {
            TForm1 probe;  // the same position on a second board: the person plays 4
            // Cells, bases and tuz of both players are all copied, since a difference in any of
            // them could lead the search to another move.
            for (int c = 1; c <= 18; ++c)
                probe.Board->CellCount[c] = form.Board->CellCount[c];
            for (int p = 1; p <= 2; ++p) {
                probe.Board->BaseCount[p] = form.Board->BaseCount[p];
                probe.Board->Tuz[p] = form.Board->Tuz[p];
            }
            probe.Board->MakeMove(1, 4, personMove);
            // The snapshot is taken after the person's 4 and from player 2's side, because that is
            // the position the computer answers.
            reference.Position = MoverSnapshot(probe.Board->State(2));
        }
        const int expected = reference.ChooseMove(5);
        Click(LowerCell(form, 4));
        // MoveTop is the index after the last filed move, so MoveTop - 1 is the computer's reply.
        // The expected number came from a search at depth 5, the depth HighLevel sets.
        QCOMPARE(form.History()[form.MoveTop() - 1].StartNumber, expected);
    }

    void newGameAsksOnlyAfterAGameHasStarted() {
        TForm1 form;
        BoxAnswerer answerer(QStringLiteral("Нет"));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        form.N8->trigger();
        // Both ways of starting a new game are tried on a fresh board, and neither may bring up
        // the question.
        QCOMPARE(answerer.texts.size(), 0);

        Click(LowerCell(form, 2));
        const auto played = PositionOf(*form.Board);
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закончить текущую игру?")});
        // MoveTop starts at 1, and one click files two moves, the person's and the reply, giving
        // 3. The answer No must leave that and the position as they were.
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(PositionOf(*form.Board), played);

        answerer.SetAnswer(QStringLiteral("Да"));
        // The same command also answers to Ctrl+Shift+R.
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.MoveTop(), 1);
        QVERIFY(!form.GameStarted());
    }

    void questionDefaultsToYesAndEscapeAnswersNo() {
        TForm1 form;
        Click(LowerCell(form, 2));
        QString defaultButton;
        // N8 does not return while its question is open, so the timer has to be set first. It
        // fires inside the box's own event loop, and the button text is copied out there, before
        // Escape closes the box.
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        form.N8->trigger();
        QCOMPARE(defaultButton, QStringLiteral("Да"));
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(form.GameStarted());
    }

    void lettersWithoutCtrlDoNothing() {
        TForm1 form;
        BoxAnswerer answerer;
        Click(LowerCell(form, 2));
        QTest::keyClick(&form, Qt::Key_R);
        QTest::keyClick(&form, Qt::Key_Z);
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(answerer.texts.size(), 0);
        QTest::keyClick(form.lvRep, Qt::Key_Z, Qt::ControlModifier);  // seen from any control
        // Ctrl+Z takes back one move, not a whole turn: the reply goes and the person's move
        // stays, 3 to 2.
        QCOMPARE(form.MoveTop(), 2);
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
        // Set after the first click, so that the opening turn is instant and only the next one has
        // waits in which the timer can fire.
        SetDelayScale(0.01);

        // A QVERIFY or QCOMPARE that fails in a lambda returns from the lambda only. The flag
        // shows that the lambda ran, and ran to its end.
        bool checked = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Working());
            // The position and MoveTop are read in mid-move and compared again after the held-off
            // input, all within one timer call, so the animation itself cannot account for a
            // difference.
            const auto during = PositionOf(*form.Board);
            const int filed = form.MoveTop();
            Click(LowerCell(form, 5));
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            form.mnBack->trigger();
            QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
            form.N8->trigger();
            QCOMPARE(PositionOf(*form.Board), during);
            QCOMPARE(form.MoveTop(), filed);
            QCOMPARE(answerer.texts.size(), 0);
            form.HighLevel->trigger();  // level commands stay usable
            checked = true;
        });
        Click(LowerCell(form, 3));
        QVERIFY(checked);
        QCOMPARE(form.AiDepth(), 5);
        // Two clicks with two replies make four moves on top of the starting 1. A click on cell 5
        // that was kept and played later would give more.
        QCOMPARE(form.MoveTop(), 5);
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
        // Returns when the take-back has been shown, with the timer firing during it. One move
        // goes, 5 to 4, and its row with it. A second take-back let in by Ctrl+Z would leave 3.
        form.mnBackClick();
        QVERIFY(checked);
        QCOMPARE(form.MoveTop(), 4);
        QCOMPARE(form.lvRep->topLevelItemCount(), 3);
    }

    void computerSwitchedOnDuringPlayerTwosMoveDoesNotReply() {
        TForm1 form;
        // The computer opponent is on at the start, so this call turns it off and the upper cells
        // can be clicked.
        form.N9Click();  // two people
        SetDelayScale(0.01);
        QTimer::singleShot(0, &form, [&] { form.N9->trigger(); });
        Click(UpperCell(form, 3));  // player 2 begins
        QVERIFY(form.PlayComputer());
        // The first move is filed at index 1, so 2 means a single move. The computer was switched
        // on while that move was being shown, and a reply would have made it 3.
        QCOMPARE(form.MoveTop(), 2);  // his move only: no reply on his behalf
        QCOMPARE(form.History()[1].Player, 2);
    }

    void closeDuringAnAnimationEndsCleanly() {
        // Allocated with new because WA_DeleteOnClose makes Qt delete the window; a form on the
        // stack would be destroyed twice. The QPointer turns null at the deletion, so it can be
        // tested after the raw pointer has gone stale.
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
        // The deletion goes through the event loop, so the check keeps processing events until the
        // pointer is null.
        QTRY_VERIFY(guard.isNull());  // closed and deleted once the move was done
    }

    void aboutBoxClosesOnlyOnAClick() {
        TForm1 form;
        form.show();
        TForm2* about = form.Form2;
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about->size(), QSize(320, 240));

        QPoint firstPlace;
        // N3 returns only when the box is closed, so place, keys and click are handled from
        // within. Escape and Return would close an ordinary dialog; here the box must still be
        // visible after both.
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

        // Centred again over the main window where it is now.
        form.move(form.pos() + QPoint(40, 30));
        QPoint secondPlace;
        QTimer::singleShot(0, about, [&] {
            secondPlace = about->pos();
            QTest::mouseClick(about->findChild<QWidget*>("Image1"), Qt::LeftButton);
        });
        form.N3->trigger();
        // Moving the main window by (40, 30) between the two openings must move the box by the
        // same amount, so its place is worked out at each opening.
        QCOMPARE(secondPlace, firstPlace + QPoint(40, 30));
        const QRect frame = form.frameGeometry();
        // Centred on the frame, title bar included, not on the client area. For a frame of 808 by
        // 552 the offsets are (808 - 320) / 2 = 244 and (552 - 240) / 2 = 156.
        QCOMPARE(secondPlace, QPoint(frame.left() + (frame.width() - 320) / 2,
                                     frame.top() + (frame.height() - 240) / 2));

        // The picture fills the box at the screen's density.
        const QPixmap picture = about->findChild<QLabel*>("Image1")->pixmap();
        // The size is in device-independent units: at ratio 2.0 the pixmap holds 640 by 480 pixels
        // and still measures 320 by 240.
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(320, 240));
        QCOMPARE(picture.devicePixelRatio(), about->devicePixelRatioF() > 1.0 ? 2.0 : 1.0);
    }

    // However many rows, the columns share the visible width, so no
    // horizontal bar shows, and each column holds its widest text.
    void moveListNeverScrollsSideways() {
        // The counts run from a single row to lists long enough to need a vertical bar, which
        // takes width away from the columns. 250 also exceeds the 200 history entries the window
        // starts with.
        for (int rows : {1, 33, 150, 250}) {
            TForm1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            TMoveRecord pass;  // filed as 0-0-0 or n-0-0, like any move
            for (int i = 0; i < rows; ++i) {
                pass.StartNumber = i % 2 == 0 ? 9 : 0;
                form.AddHistory(pass, i % 2 == 0 ? 1 : 2);
            }
            // The longest texts a long game files.
            form.lvRep->topLevelItem(rows - 1)->setText(0, QStringLiteral("150:"));
            form.lvRep->topLevelItem(rows - 1)->setText(1, QStringLiteral("10-10-100"));
            // Lets pending layout and scroll bar updates happen before anything is measured.
            QApplication::processEvents();
            QTreeWidget* list = form.lvRep;
            const QString at = QStringLiteral("%1 rows").arg(rows);
            if (rows >= 150) {
                QVERIFY2(list->verticalScrollBar()->isVisible(), qPrintable(at));
            }
            QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(at));
            // A maximum of 0 means there is nothing to scroll to, which a hidden bar alone would
            // not prove.
            QVERIFY2(list->horizontalScrollBar()->maximum() == 0, qPrintable(at));
            QVERIFY2(list->columnWidth(0) + list->columnWidth(1) <= list->viewport()->width(),
                     qPrintable(at));
            for (int column = 0; column < 2; ++column) {
                // Measured on the last row, where the longest texts were just put.
                QVERIFY2(NeededWidth(list, rows - 1, column) <= list->columnWidth(column),
                         qPrintable(at));
            }
            // The rows keep their colours.
            QCOMPARE(list->topLevelItem(0)->background(0).color(), QColor(Qt::white));
            // With one row there is no second item to look at.
            if (rows > 1) {
                QCOMPARE(list->topLevelItem(1)->background(1).color(), QColor(0xC0, 0xC0, 0xC0));
            }
        }
    }

    // A box's words may be a file's: markup in them is shown as written,
    // never rendered (a picture from a path, a link, a hidden part).
    void aBoxShowsMarkupAsWritten() {
        const QString name = QStringLiteral("<b>Бек</b> <img src=\"/etc/x.png\">");
        QStringList formats;
        OnNextBox([&](QWidget* box) {
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().contains(name)) {
                    formats << (label->textFormat() == Qt::PlainText ? "plain" : "rich");
                }
            }
            qobject_cast<QMessageBox*>(box)->buttons().front()->click();
        });
        const QString detail = QStringLiteral("Игрок №1: ") + name;
        ShowNotice(
            nullptr, [] { return QStringLiteral("Talvoro"); }, [name] { return name; },
            [detail] { return detail; });
        QCOMPARE(formats, QStringList({"plain", "plain"}));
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

        form.mnRules->trigger();
        QVERIFY(help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    // Every key the window answers, by the menu's shortcuts or by its own
    // key handling, is named in the help.
    void helpNamesEveryShortcut() {
        TForm1 form;
        form.mnRules->trigger();
        auto* help = qobject_cast<QTextBrowser*>(form.Help.Window());
        QVERIFY(help != nullptr);
        const QString text = help->toPlainText();
        QStringList keys;
        for (const TWindowKey& key : WindowKeys()) {
            keys << QString::fromUtf8(key.helpName);
        }
        // findChildren searches recursively, so the shortcuts of submenus are collected too.
        QList<QMenu*> menus{form.menuBar()->findChildren<QMenu*>()};
        for (QMenu* menu : menus) {
            for (QAction* action : menu->actions()) {
                for (const QKeySequence& shortcut : action->shortcuts()) {
                    // PortableText gives the same spelling, such as Ctrl+Z, on every platform and
                    // in every language, so it can be matched against the help text.
                    keys << shortcut.toString(QKeySequence::PortableText);
                }
            }
        }
        // Makes sure the window's own keys were collected; with an empty list the loop below would
        // pass without checking anything.
        QVERIFY(keys.contains(QStringLiteral("1–9")));
        for (const QString& key : keys) {
            QVERIFY2(text.contains(key), qPrintable(key + " is not in the help"));
        }
        // The keys of the commands for files, redo, hints and review are
        // named as well, whichever of them the window has at the moment.
        for (const char* named : {"Ctrl+O", "Ctrl+S", "Ctrl+Y", "Ctrl+H", "Home"}) {
            QVERIFY2(text.contains(QLatin1String(named)), named);
        }
        QVERIFY(help->document()->documentMargin() >= 16);
    }

    void helpOpensBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("place");
        // The help goes 8 pixels to the right of the main window with their tops level: 100 + 808
        // + 8 = 916.
        QTest::newRow("room on the right")
            << QRect(0, 0, 1920, 1080) << QRect(100, 100, 808, 552) << QRect(916, 100, 560, 620);
        // Only 1920 - 1816 = 104 pixels are left on the right, so the help goes to the left, again
        // with a gap of 8: 1000 - 8 - 560 = 432.
        QTest::newRow("room on the left")
            << QRect(0, 0, 1920, 1080) << QRect(1000, 300, 808, 552) << QRect(432, 300, 560, 620);
        // Each side has 271 pixels past the gap, too few. The help shrinks to a width of 400 and
        // sits against the right screen edge, 1366 - 400 = 966, over part of the main window.
        QTest::newRow("narrow room")
            << QRect(0, 0, 1366, 768) << QRect(279, 108, 808, 552) << QRect(966, 108, 400, 620);
        // From 700 a height of 620 would end at 1320, below the screen, so the top moves up to
        // 1080 - 620 = 460.
        QTest::newRow("kept on the screen")
            << QRect(0, 0, 1920, 1080) << QRect(100, 700, 808, 552) << QRect(916, 460, 560, 620);
        // This screen starts at x = 1920, so its right edge is 3840 and 2000 + 808 + 8 = 2816 has
        // room. Using the screen's width as its right edge would wrongly find none.
        QTest::newRow("second screen")
            << QRect(1920, 0, 1920, 1080) << QRect(2000, 0, 808, 552) << QRect(2816, 0, 560, 620);
    }

    void helpOpensBesideTheMainWindow() {
        // Runs once for each row above; the names fetched must match the column names exactly.
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, place);
        QCOMPARE(HelpPlaceBeside(screen, main), place);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
