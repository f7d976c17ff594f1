#include "clock.h"

#include <algorithm>

#include "tables.h"

bool TClockState::operator==(const TClockState& other) const {
    return std::equal(RemainingMs, RemainingMs + 3, other.RemainingMs) &&
           std::equal(Moves, Moves + 3, other.Moves);
}

void TGameClock::Reset(const TTimeControl& control) {
    TClockState full;
    for (const int32_t side : {1, 2}) {
        full.RemainingMs[side] = control.TimeGivenBy(0);
    }
    Restore(control, full);
}

void TGameClock::Restore(const TTimeControl& control, const TClockState& state) {
    control_ = control;
    state_ = state;
    running_ = 0;
    flagged_ = 0;
    paused_ = false;
    usedBefore_ = 0;
}

void TGameClock::Start(int32_t side) {
    if (flagged_ != 0 || !control_.HasClock() || !IsPlayer(side) || side == running_) {
        return;  // a running clock goes on: its move has not begun again
    }
    const int64_t now = time_.NowMs();
    if (running_ != 0) {
        StopRunning(UsedInMove(now));
        if (flagged_ != 0) {
            return;
        }
    }
    running_ = side;
    usedBefore_ = 0;
    since_ = now;
}

std::optional<TClockPress> TGameClock::Press() {
    if (running_ == 0) {
        return std::nullopt;
    }
    const int32_t side = running_;
    const int64_t used = UsedInMove(time_.NowMs());
    const int64_t left = LeftInMove(used);
    if (left <= 0) {
        StopRunning(used);
        return std::nullopt;
    }
    const int64_t bonus = Bonus(used);
    int32_t& moves = state_.Moves[side];
    ++moves;
    // A period that ends with this move gives the next one's time now.
    const int64_t nextPeriod = control_.TimeGivenBy(moves) - control_.TimeGivenBy(moves - 1);
    state_.RemainingMs[side] = left + bonus + nextPeriod;
    running_ = 0;
    usedBefore_ = 0;
    return TClockPress{side, used, state_.RemainingMs[side]};
}

void TGameClock::Stop() {
    if (running_ != 0) {
        StopRunning(UsedInMove(time_.NowMs()));
    }
}

void TGameClock::Pause() {
    if (!paused_) {
        usedBefore_ = UsedInMove(time_.NowMs());
        paused_ = true;
    }
}

void TGameClock::Resume() {
    if (paused_) {
        paused_ = false;
        since_ = time_.NowMs();
    }
}

int64_t TGameClock::RemainingMs(int32_t side) const {
    if (side != running_ || running_ == 0) {
        return IsPlayer(side) ? state_.RemainingMs[side] : 0;
    }
    return std::max<int64_t>(0, LeftInMove(UsedInMove(time_.NowMs())));
}

int64_t TGameClock::DelayLeftMs() const {
    return running_ == 0 ? 0 : DelayLeft(UsedInMove(time_.NowMs()));
}

int32_t TGameClock::FallenFlag() const {
    if (flagged_ != 0) {
        return flagged_;
    }
    return running_ != 0 && LeftInMove(UsedInMove(time_.NowMs())) <= 0 ? running_ : 0;
}

int64_t TGameClock::MsUntilFlag() const {
    if (running_ == 0 || paused_) {
        return -1;
    }
    const int64_t used = UsedInMove(time_.NowMs());
    return std::max<int64_t>(0, LeftInMove(used) + DelayLeft(used));
}

int64_t TGameClock::UsedInMove(int64_t now) const {
    if (running_ == 0) {
        return 0;
    }
    return usedBefore_ + (paused_ ? 0 : now - since_);
}

// What the move under way brings if it is made now.
int64_t TGameClock::Bonus(int64_t used) const {
    const TTimePeriod& period = control_.PeriodAfter(state_.Moves[running_]);
    switch (period.Bonus) {
        case EMoveBonus::Increment:
            return period.BonusMs;
        case EMoveBonus::Bronstein:
            return std::min(used, period.BonusMs);
        case EMoveBonus::Nothing:
        case EMoveBonus::SimpleDelay:
            break;
    }
    return 0;
}

// The running side's time left, below 0 once it is up. A simple delay
// passes before the clock counts down.
int64_t TGameClock::LeftInMove(int64_t used) const {
    const TTimePeriod& period = control_.PeriodAfter(state_.Moves[running_]);
    const int64_t charged = period.Bonus == EMoveBonus::SimpleDelay
                                ? std::max<int64_t>(0, used - period.BonusMs)
                                : used;
    return state_.RemainingMs[running_] - charged;
}

int64_t TGameClock::DelayLeft(int64_t used) const {
    const TTimePeriod& period = control_.PeriodAfter(state_.Moves[running_]);
    if (period.Bonus != EMoveBonus::SimpleDelay) {
        return 0;
    }
    return std::max<int64_t>(0, period.BonusMs - used);
}

void TGameClock::StopRunning(int64_t used) {
    const int64_t left = LeftInMove(used);
    if (left <= 0) {
        flagged_ = running_;
    }
    state_.RemainingMs[running_] = std::max<int64_t>(0, left);
    running_ = 0;
    usedBefore_ = 0;
}
