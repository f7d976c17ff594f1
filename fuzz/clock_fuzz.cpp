// The readers of time in a record on any bytes, as a TimeControl tag's
// value and as a move's comment: they never crash, a control they accept
// is written and read back the same and runs on a clock, and a time they
// accept is written and read back to the tenth.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "clock.h"
#include "clock_comment.h"
#include "time_control_tag.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class TStepTime final : public TClockTimeSource {
public:
    int64_t NowMs() const override { return now_ += 997; }

private:
    mutable int64_t now_ = 0;
};

void CheckTimeControl(std::string_view text) {
    TTimeControl control;
    if (!ReadTimeControlTag(text, control)) {
        return;
    }
    TTimeControl again;
    Require(ReadTimeControlTag(TimeControlTag(control), again) && again == control);
    TStepTime time;
    TGameClock clock(time);
    clock.Reset(control);
    for (int32_t move = 0; move < 100 && clock.FallenFlag() == 0; ++move) {
        clock.Start(move % 2 + 1);
        const auto press = clock.Press();
        Require(!press || press->RemainingMs > 0);
    }
    Require(control.TimeGivenBy(1'000'000'000) >= control.TimeGivenBy(0));
}

void CheckClockComment(std::string_view text) {
    int64_t ms = 0;
    if (!ReadClockComment(text, ms)) {
        return;
    }
    Require(ms >= 0);
    int64_t again = -1;
    Require(ReadClockComment(ClockComment(ms), again) && again == ms / 100 * 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTimeControl(text);
    CheckClockComment(text);
    return 0;
}
