// The pause: it handles the window's events while it waits, and it lets go
// when the application quits.
#include <QtTest>
#include <climits>

#include "delay.h"

namespace {

// Counts the events it receives; the first one may post a follow-up.
class TEventCounter : public QObject {
public:
    static constexpr QEvent::Type kType = QEvent::User;

    int received = 0;
    bool postFollowUp = false;

    void Post() { QCoreApplication::postEvent(this, new QEvent(kType)); }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() != kType) {
            return;
        }
        ++received;
        if (postFollowUp && received == 1) {
            Post();
        }
    }
};

}  // namespace

class DelayTest : public QObject {
    Q_OBJECT
private slots:
    void scaleIsKeptAndNeverNegative();
    void zeroHandlesPendingEvents_data();
    void zeroHandlesPendingEvents();
    void eventPostedDuringThePauseIsHandled();
    void scaleZeroKeepsOnlyOnePass();
    // Last: a quit cannot be undone within this program.
    void quittingEndsThePause();
};

void DelayTest::scaleIsKeptAndNeverNegative() {
    SetDelayScale(0.25);
    QCOMPARE(DelayScale(), 0.25);
    SetDelayScale(-3);
    QCOMPARE(DelayScale(), 0.0);
    SetDelayScale(1);
    QCOMPARE(DelayScale(), 1.0);
}

void DelayTest::zeroHandlesPendingEvents_data() {
    QTest::addColumn<int>("ms");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -50;
    QTest::newRow("smallest") << INT_MIN;
}

void DelayTest::zeroHandlesPendingEvents() {
    QFETCH(int, ms);
    SetDelayScale(1);
    TEventCounter counter;
    counter.Post();
    Delay(ms);
    QCOMPARE(counter.received, 1);
}

void DelayTest::eventPostedDuringThePauseIsHandled() {
    SetDelayScale(1);
    TEventCounter counter;
    counter.postFollowUp = true;  // posted while the pause is under way
    counter.Post();
    Delay(20);
    QCOMPARE(counter.received, 2);
}

void DelayTest::scaleZeroKeepsOnlyOnePass() {
    SetDelayScale(0);
    TEventCounter counter;
    counter.Post();
    Delay(INT_MAX);  // would last weeks at any other scale
    QCOMPARE(counter.received, 1);
    SetDelayScale(1);
}

void DelayTest::quittingEndsThePause() {
    SetDelayScale(1);
    // The application is told to quit in the middle of a pause that would
    // otherwise last weeks; the pause, and every one after it, returns.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    Delay(INT_MAX);
    Delay(INT_MAX);
    TEventCounter counter;
    counter.Post();
    Delay(INT_MAX);
    QCOMPARE(counter.received, 1);  // still one pass over pending events
}

QTEST_MAIN(DelayTest)
#include "delay_tests.moc"
