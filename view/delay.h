// The pause that paces every animation while the window stays responsive.
#pragma once

#include <cstdint>
#include <functional>

// Waits at least `ms` milliseconds while window events are handled.
// Pending events are handled at least once, even for 0 or less. Between
// events the thread sleeps in the event loop instead of spinning.
void Delay(int32_t ms);

// Scales every later pause: a pause of ms lasts ms * scale. 1 is real time;
// tests use small values, and 0 keeps only the single pass over pending
// events. Intended for tests and measurements only.
void SetDelayScale(double scale);
double DelayScale();

// The clock every later pause measures its wait with: milliseconds from any
// fixed point, never going back. Empty (the default) is a steady clock.
// For tests that need the time to run out at a chosen moment.
void SetDelayClock(std::function<int64_t()> now);
