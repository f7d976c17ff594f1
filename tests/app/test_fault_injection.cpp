// A view operation that fails in the middle of the person's move, of the
// computer's reply and of a take-back, in the real window: the program goes
// on, no ball is lost, the position, the views and the move list agree,
// and a take-back that failed keeps its move filed.
#include <QtTest>
#include <stdexcept>

#include "app_test_support.h"
#include "delay.h"
#include "window_checks.h"

namespace {

// Counts the board's view operations and makes the k-th one after Arm()
// throw, once.
class FaultInjector {
public:
    explicit FaultInjector(TGameBoard& board) {
        board.SetOperationHook([this](const char* operation) {
            ++seen_;
            if (seen_ == throwAt_) {
                failed_ = operation;
                throw std::runtime_error("the view failed");
            }
        });
    }
    void Arm(int k) {
        seen_ = 0;
        throwAt_ = k;
    }
    int Seen() const { return seen_; }
    QString Failed() const { return failed_; }

private:
    int seen_ = 0;
    int throwAt_ = 0;
    QString failed_;
};

bool SameMove(const TMoveRecord& a, const TMoveRecord& b) {
    return a.Player == b.Player && a.StartNumber == b.StartNumber && a.StartCell == b.StartCell &&
           a.Balls == b.Balls && a.LastCell == b.LastCell && a.LastNumber == b.LastNumber &&
           a.Captured == b.Captured;
}

// The person plays 2 from the start (sowing, a flash, a capture of 10) and
// the computer answers; both show every kind of operation but the tuz mark.
constexpr int kPersonsCell = 2;

struct CleanClick {
    int personOperations = 0;
    int clickOperations = 0;
    int takeBackOperations = 0;  // of the computer's reply
    std::vector<int> afterClick;
    std::vector<int> afterPersonsMove;
    TMoveRecord person;
    TMoveRecord reply;
};

// The same click on a display that never fails, counted.
const CleanClick& Clean() {
    static const CleanClick clean = [] {
        CleanClick result;
        {
            TForm1 probe;
            FaultInjector counter(*probe.Board);
            TMoveRecord record;
            probe.Board->MakeMove(1, kPersonsCell, record);
            result.personOperations = counter.Seen();
        }
        TForm1 form;
        FaultInjector counter(*form.Board);
        Click(LowerCell(form, kPersonsCell));
        result.clickOperations = counter.Seen();
        result.afterClick = PositionOf(*form.Board);
        result.person = form.History()[1];
        result.reply = form.History()[2];
        counter.Arm(0);
        form.mnBackClick();
        result.takeBackOperations = counter.Seen();
        result.afterPersonsMove = PositionOf(*form.Board);
        return result;
    }();
    return clean;
}

TReferencePictures& References() {
    static TReferencePictures references;
    return references;
}

}  // namespace

class FaultInjectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetDelayScale(0);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void failureDuringAClick_data() {
        QTest::addColumn<int>("k");
        const CleanClick& clean = Clean();
        QVERIFY(clean.personOperations > 0);
        QVERIFY(clean.clickOperations > clean.personOperations);
        for (int k = 1; k <= clean.clickOperations; ++k) {
            const bool person = k <= clean.personOperations;
            const int within = person ? k : k - clean.personOperations;
            QTest::addRow("%s, operation %d", person ? "person's move" : "computer's reply", within)
                << k;
        }
    }

    // The move is completed in the position, the reply follows as usual,
    // both are filed, and the views are shown afresh.
    void failureDuringAClick() {
        QFETCH(int, k);
        const CleanClick& clean = Clean();
        TForm1 form;
        FaultInjector injector(*form.Board);
        injector.Arm(k);
        Click(LowerCell(form, kPersonsCell));
        QVERIFY(!injector.Failed().isEmpty());

        QVERIFY(!form.Working());
        QCOMPARE(PositionOf(*form.Board), clean.afterClick);
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(SameMove(form.History()[1], clean.person));
        QVERIFY(SameMove(form.History()[2], clean.reply));
        QCOMPARE(CheckWindow(form, References()), QString());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The program goes on.
        Click(LowerCell(form, 5));
        QCOMPARE(form.MoveTop(), 5);
        QCOMPARE(CheckWindow(form, References()), QString());
    }

    void failureDuringATakeBack_data() {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= Clean().takeBackOperations; ++k) {
            QTest::addRow("operation %d", k) << k;
        }
    }

    // The failed take-back changes nothing and keeps the reply filed; the
    // next take-back removes it.
    void failureDuringATakeBack() {
        QFETCH(int, k);
        const CleanClick& clean = Clean();
        TForm1 form;
        FaultInjector injector(*form.Board);
        Click(LowerCell(form, kPersonsCell));
        QTreeWidgetItem* replyRow = form.lvRep->topLevelItem(1);

        injector.Arm(k);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!injector.Failed().isEmpty());
        QVERIFY(!form.Working());
        QCOMPARE(PositionOf(*form.Board), clean.afterClick);
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(SameMove(form.History()[2], clean.reply));
        QCOMPARE(form.lvRep->topLevelItem(1), replyRow);
        QCOMPARE(CheckWindow(form, References()), QString());

        injector.Arm(0);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(PositionOf(*form.Board), clean.afterPersonsMove);
        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(CheckWindow(form, References()), QString());

        // The program goes on: the person's move back, then a new one.
        form.mnBackClick();
        QCOMPARE(form.MoveTop(), 1);
        Click(LowerCell(form, 5));
        QCOMPARE(form.MoveTop(), 3);
        QCOMPARE(CheckWindow(form, References()), QString());
    }
};

QTEST_MAIN(FaultInjectionTest)
#include "test_fault_injection.moc"
