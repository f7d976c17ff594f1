#include "clock_time_source.h"

#include <chrono>

int64_t TSteadyTimeSource::NowMs() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}
