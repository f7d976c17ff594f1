// The pause, at the moment its time runs out. On its own: the escape for a
// pause that never ends quits the application, after which no other test
// of this program could use an event loop.
#include <QtTest>
#include <vector>

#include "delay.h"

class DelayRegressionTest : public QObject {
    Q_OBJECT
private slots:
    // The wait runs out between the test whether time is left and the
    // arming of the wake-up (the thread was held up just there): the pause
    // must end, not arm a negative timer that never fires.
    void timeRunningOutWhileArmingEnds() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        SetDelayScale(1);
        const std::vector<int64_t> readings = {0, 0, 5};
        size_t next = 0;
        SetDelayClock([&] { return readings[std::min(next++, readings.size() - 1)]; });

        // A pause that never ends is given up after many turns of its loop.
        constexpr int kGiveUp = 200000;
        int turns = 0;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (++turns == kGiveUp) {
                QCoreApplication::exit(1);
            }
        });
        ticker.start();
        Delay(1);
        ticker.stop();
        SetDelayClock({});
        QVERIFY(turns < kGiveUp);
    }
};

QTEST_MAIN(DelayRegressionTest)
#include "delay_regression_tests.moc"
