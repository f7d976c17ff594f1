#include "clock_text.h"

namespace {
constexpr int64_t kTenthsBelowMs = 10'000;
}  // namespace

QString ClockText(int64_t remainingMs) {
    const int64_t ms = std::max<int64_t>(0, remainingMs);
    if (ms < kTenthsBelowMs) {
        return QStringLiteral("0:%1.%2")
            .arg(ms / 1000, 2, 10, QLatin1Char('0'))
            .arg(ms % 1000 / 100);
    }
    const int64_t seconds = ms / 1000;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(seconds / 60 % 60, seconds >= 3600 ? 2 : 1, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%1:").arg(seconds / 3600) + minutesAndSeconds
                           : minutesAndSeconds;
}
