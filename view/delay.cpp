#include "delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

namespace {

double& Scale() {
    static double scale = 1.0;
    return scale;
}

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

int64_t Now() {
    if (Clock()) {
        return Clock()();
    }
    static QElapsedTimer steady = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return steady.elapsed();
}

// The wait in whole milliseconds after scaling, rounded up so that a
// scaled pause is never shorter than asked.
int64_t ScaledMs(int32_t ms) {
    const double scaled = std::ceil(static_cast<double>(ms) * DelayScale());
    if (!(scaled > 0)) {
        return 0;
    }
    const double cap = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return static_cast<int64_t>(std::min(scaled, cap));
}

// Sleeps in a local event loop until the next event or at most `ms`, so the
// thread neither spins nor stops handling the window. False when the loop
// was ended by someone else: the application is quitting.
bool WaitInEventLoop(int64_t ms) {
    QEventLoop loop;
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    bool woken = false;
    QObject::connect(&wakeUp, &QTimer::timeout, &loop, [&] {
        woken = true;
        loop.quit();
    });
    const int64_t maxTimer = std::numeric_limits<int>::max();
    wakeUp.start(static_cast<int>(std::min(ms, maxTimer)));
    loop.exec();
    return woken;
}

}  // namespace

void SetDelayScale(double scale) {
    Scale() = (scale > 0) ? scale : 0.0;  // negative and NaN mean no waiting
}

double DelayScale() {
    return Scale();
}

void SetDelayClock(std::function<int64_t()> now) {
    Clock() = std::move(now);
}

void Delay(int32_t ms) {
    const int64_t wait = ScaledMs(ms);
    if (QCoreApplication::instance() == nullptr) {
        // No event loop to keep alive: a plain sleep still honours the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        return;
    }
    const int64_t start = Now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (;;) {
        // One reading per turn: read twice, the time could run out between
        // the test and the wake-up, which then would never be armed.
        const int64_t left = wait - (Now() - start);
        // A quitting application ends every nested event loop at once and
        // keeps ending new ones; stop waiting then rather than spin.
        if (left <= 0 || !WaitInEventLoop(left)) {
            return;
        }
    }
}
