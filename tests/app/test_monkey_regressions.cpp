// Faults the monkey test found, each pinned down in the smallest setting
// that shows it.
#include <QtTest>

#include "app_test_support.h"
#include "base_view.h"
#include "delay.h"

namespace {

// A position where the person's move 2 takes 10 balls from cell 10 and
// wins with 82.
void OneMoveFromWinning(TGameBoard& board) {
    for (int cell = 11; cell <= 18; ++cell) {
        board.CellCount[cell] = 0;
        board.CellView[cell]->SetCount(0);
    }
    board.BaseCount[1] = 72;
    board.BaseView[1]->SetCount(72);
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
        OneMoveFromWinning(*form->Board);
        BoxAnswerer answerer;
        QTimer::singleShot(0, form, [form] { form->close(); });
        Click(LowerCell(*form, 2));
        QVERIFY(guard.isNull() || guard->Board->Finished);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(MonkeyRegressionTest)
#include "test_monkey_regressions.moc"
