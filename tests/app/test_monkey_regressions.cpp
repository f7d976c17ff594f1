// Faults the monkey test found, each pinned down in the smallest setting
// that shows it.
#include <QtTest>

#include "about_box.h"
#include "app_test_support.h"
#include "base_view.h"
#include "delay.h"

namespace {

// A position where the person's move 2 takes 10 balls from cell 10 and
// wins with 82.
void OneMoveFromWinning(TForm1& form) {
    ComposePosition(form, [](TGameState& p) {
        for (int cell = 11; cell <= 18; ++cell) {
            p.Cells[cell] = 0;
        }
        p.Bases[1] = 72;
    });
}

}  // namespace

class MonkeyRegressionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { SetDelayScale(0.01); }
    void cleanup() { SetDelayScale(0); }

    // Exit answered Yes in the middle of the winning move: the window goes
    // without announcing the result it no longer shows.
    void noResultAfterAConfirmedExit() {
        auto* form = new TForm1;
        QPointer<TForm1> guard(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        OneMoveFromWinning(*form);
        BoxAnswerer answerer;
        QTimer::singleShot(0, form, [form] { form->close(); });
        Click(LowerCell(*form, 2));
        QVERIFY(guard.isNull() || guard->Board->Finished);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QTRY_VERIFY(guard.isNull());
    }

    // A click queued behind the Yes to closing (both handled in one pass,
    // before the question has returned) starts no move: the window closes
    // as it was.
    void clickBehindAConfirmedExitStartsNothing() {
        auto* form = new TForm1;
        QPointer<TForm1> guard(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        bool answered = false;
        QTimer::singleShot(0, form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Да")) {
                    button->click();
                }
            }
            Click(LowerCell(*guard, 2));
            answered = true;
        });
        form->close();
        QVERIFY(answered);
        QVERIFY(!guard.isNull());
        QCOMPARE(guard->MoveTop(), 1);
        QVERIFY(!guard->GameStarted());
        QTRY_VERIFY(guard.isNull());
    }

    // The about box clicked away and the about command given again before
    // the box's showing has returned (both handled in one pass over the
    // queued input): the command is ignored, the box is not shown inside
    // its own showing.
    void aboutAgainWhileTheBoxIsOnItsWayOut() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*exec.*")));
        TForm1 form;
        form.show();
        bool asked = false;
        QTimer::singleShot(0, form.Form2, [&] {
            QTest::mouseClick(form.Form2->findChild<QWidget*>(QStringLiteral("Image1")),
                              Qt::LeftButton);
            form.N3->trigger();
            asked = true;
        });
        form.N3->trigger();
        QVERIFY(asked);
        QVERIFY(!form.Form2->isVisible());

        // Afterwards the command shows the box as before.
        bool shownAgain = false;
        QTimer::singleShot(0, form.Form2, [&] {
            shownAgain = form.Form2->isVisible();
            QTest::mouseClick(form.Form2->findChild<QWidget*>(QStringLiteral("Image1")),
                              Qt::LeftButton);
        });
        form.N3->trigger();
        QVERIFY(shownAgain);
    }
};

QTEST_MAIN(MonkeyRegressionTest)
#include "test_monkey_regressions.moc"
