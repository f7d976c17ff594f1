#include "time_manager.h"

#include <algorithm>

TTimeBudget PlanMoveTime(const TMoveClock& clock) {
    const int64_t usable = std::max<int64_t>(clock.RemainingMs - kClockReserveMs, 0);
    const int64_t increment = std::max<int64_t>(clock.IncrementMs, 0);
    const int64_t movesLeft = clock.MovesToGo > 0 ? clock.MovesToGo : kMovesLeftGuess;
    // Before the last move of a period nearly all may go (the clock is
    // filled again after it); otherwise never more than half of what is
    // left, so that a long think leaves time for the rest.
    const int64_t ceiling = movesLeft == 1 ? usable * 9 / 10 : usable / 2;
    TTimeBudget budget;
    budget.TargetMs = std::min(usable / movesLeft + increment * 3 / 4, ceiling);
    budget.HardMs = std::min(budget.TargetMs * 4, ceiling);
    return budget;
}

int64_t IterationCutoffMs(const TTimeBudget& budget, bool bestMoveChanged) {
    const int64_t cutoff = bestMoveChanged ? budget.TargetMs * 3 / 2 : budget.TargetMs;
    return std::min(cutoff, budget.HardMs);
}
