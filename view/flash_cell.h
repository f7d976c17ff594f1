// The blink that marks the cell where a move's last ball fell.
#pragma once

#include <cstdint>
#include <functional>

class TImageControl;

// Inverts the ball area (x 0..75, y 18..161) of the view's picture
// 2 * times times with a pause of 100 ms after each inversion, so the area
// blinks `times` times and ends as it began. Nothing happens, and there is
// no pause, for times 0 or less.
void FlashCell(TImageControl* view, int32_t times);

// The same with the pause supplied by the caller; the plain form pauses
// with Delay.
void FlashCell(TImageControl* view, int32_t times, const std::function<void(int32_t ms)>& pause);
