// Placeholder until the search lands: plays the first non-empty cell.
#include "master.h"

TMaster::TMaster(std::size_t) {}
TMaster::~TMaster() = default;

int32_t TMaster::ChooseMove(const TGameState& state, const std::vector<TGameState>&,
                            const TMasterLimits&, const std::function<void(const TSearchInfo&)>&) {
    info_ = {};
    const int32_t first = state.ToMove == 1 ? 1 : 10;
    for (int32_t n = 1; n <= 9; ++n) {
        if (state.Cells[first + n - 1] > 0) {
            info_.BestMove = n;
            return n;
        }
    }
    return 0;
}

void TMaster::Clear() {}
