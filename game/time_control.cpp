#include "time_control.h"

#include <cstddef>

namespace {

constexpr int64_t kMsPerMinute = 60'000;

// Where a player who has made `moves` moves stands in the periods: the
// period in force and how many periods have begun, the repeats of the
// last one counted.
struct TPeriodPlace {
    std::size_t Index = 0;
    int64_t Begun = 1;
};

TPeriodPlace PlaceAfter(const std::vector<TTimePeriod>& periods, int32_t moves) {
    TPeriodPlace place;
    int64_t start = 0;  // the moves made when period `place.Index` began
    while (periods[place.Index].Moves > 0 && moves >= start + periods[place.Index].Moves) {
        const int32_t length = periods[place.Index].Moves;
        if (place.Index + 1 == periods.size()) {
            place.Begun += (moves - start) / length;  // the last one begins again
            break;
        }
        start += length;
        ++place.Index;
        ++place.Begun;
    }
    return place;
}

}  // namespace

const TTimePeriod& TTimeControl::PeriodAfter(int32_t moves) const {
    return Periods[PlaceAfter(Periods, moves).Index];
}

int64_t TTimeControl::TimeGivenBy(int32_t moves) const {
    if (Periods.empty()) {
        return 0;
    }
    const TPeriodPlace place = PlaceAfter(Periods, moves);
    int64_t given = 0;
    for (std::size_t i = 0; i < place.Index; ++i) {
        given += Periods[i].TimeMs;
    }
    const int64_t lastBegun = place.Begun - static_cast<int64_t>(place.Index);
    return given + Periods[place.Index].TimeMs * lastBegun;
}

TTimeControl SuddenDeath(int32_t minutes, int32_t incrementSeconds) {
    TTimePeriod period;
    period.TimeMs = minutes * kMsPerMinute;
    if (incrementSeconds > 0) {
        period.Bonus = EMoveBonus::Increment;
        period.BonusMs = incrementSeconds * int64_t{1000};
    }
    return TTimeControl{{period}};
}

TTimeControl PresetControl(ETimePreset preset) {
    switch (preset) {
        case ETimePreset::Hour:
            return SuddenDeath(60);
        case ETimePreset::TwentyMinutes:
            return SuddenDeath(20);
        case ETimePreset::FiveAndThree:
            return SuddenDeath(5, 3);
    }
    return {};
}
