#include "flash_cell.h"

#include <QPointer>
#include <QRect>

#include "delay.h"
#include "image_control.h"

namespace {

constexpr int32_t kPauseMs = 100;
const QRect kBallArea(QPoint(0, 18), QPoint(75, 161));

}  // namespace

void FlashCell(TImageControl* view, int32_t times) {
    FlashCell(view, times, ::Delay);
}

void FlashCell(TImageControl* view, int32_t times, const std::function<void(int32_t ms)>& pause) {
    if (view == nullptr || times <= 0) {
        return;
    }
    // Counted in 64 bits: twice a huge `times` must not overflow.
    const int64_t inversions = 2 * static_cast<int64_t>(times);
    // The pauses let the window handle events; if one of them destroys the
    // view, there is nothing left to blink.
    const QPointer<TImageControl> alive(view);
    // Each step says which way the area stands, rather than inverting it
    // again: a view that draws itself afresh during a pause (a resize, a
    // new language) keeps the blink's state, and the blink ends as it began.
    for (int64_t i = 0; i < inversions && alive; ++i) {
        view->SetInverted(kBallArea, i % 2 == 0);
        pause(kPauseMs);
    }
}
