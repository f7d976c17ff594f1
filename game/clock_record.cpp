#include "clock_record.h"

#include <algorithm>

#include "clock_comment.h"
#include "tables.h"
#include "time_control_tag.h"

namespace {

const char* const kTimeControlTag = "TimeControl";

}  // namespace

void AddClockToRecord(const TTimeControl& control, const std::vector<int64_t>& leftAfter,
                      TGameRecord& record) {
    record.SetTag(kTimeControlTag, TimeControlTag(control));
    const size_t moves = std::min(leftAfter.size(), record.Moves.size());
    for (size_t i = 0; i < moves; ++i) {
        if (leftAfter[i] >= 0) {
            record.AddMoveComment(static_cast<int32_t>(i) + 1, ClockComment(leftAfter[i]));
        }
    }
}

TTimeControl ControlInRecord(const TGameRecord& record) {
    TTimeControl control;
    ReadTimeControlTag(record.Tag(kTimeControlTag), control);
    return control;
}

std::vector<int64_t> ClockTimesInRecord(const TGameRecord& record) {
    std::vector<int64_t> times(record.Moves.size(), -1);
    for (const TMoveComment& comment : record.MoveComments) {
        int64_t ms = 0;
        if (comment.After >= 1 && comment.After <= static_cast<int32_t>(times.size()) &&
            ReadClockComment(comment.Text, ms)) {
            times[static_cast<size_t>(comment.After) - 1] = ms;
        }
    }
    return times;
}

std::optional<TClockState> ClockStateInRecord(const TGameRecord& record) {
    const TTimeControl control = ControlInRecord(record);
    if (!control.HasClock()) {
        return std::nullopt;
    }
    TClockState state;
    int64_t stamped[3] = {control.TimeGivenBy(0), control.TimeGivenBy(0), control.TimeGivenBy(0)};
    int32_t stampedAt[3] = {};  // the player's moves when his last time was written
    const std::vector<int64_t> times = ClockTimesInRecord(record);
    for (size_t i = 0; i < times.size(); ++i) {
        const int32_t side = MoverAfter(static_cast<int32_t>(i));
        ++state.Moves[side];
        if (times[i] >= 0) {
            stamped[side] = times[i];
            stampedAt[side] = state.Moves[side];
        }
    }
    for (const int32_t side : {1, 2}) {
        // Periods begun after the last written time give their time too.
        state.RemainingMs[side] = stamped[side] + control.TimeGivenBy(state.Moves[side]) -
                                  control.TimeGivenBy(stampedAt[side]);
    }
    return state;
}
