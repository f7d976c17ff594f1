#include "master.h"

#include "master_search.h"
#include "transposition_table.h"

TMaster::TMaster(std::size_t tableMegabytes)
    : table_(std::make_unique<TTranspositionTable>(tableMegabytes)) {}

TMaster::~TMaster() = default;

int32_t TMaster::ChooseMove(const TGameState& state, const std::vector<TGameState>& earlier,
                            const TMasterLimits& limits,
                            const std::function<void(const TSearchInfo&)>& onIteration) {
    table_->NewSearch();
    TMasterSearch search(*table_, weights_, limits);
    return search.Run(state, earlier, onIteration, info_);
}

void TMaster::Clear() {
    table_->Clear();
    info_ = {};
}
