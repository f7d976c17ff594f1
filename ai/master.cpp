#include "master.h"

#include <thread>

#include "master_search.h"
#include "transposition_table.h"
#include "zobrist.h"

TMaster::TMaster(std::size_t tableMegabytes)
    : table_(std::make_unique<TTranspositionTable>(tableMegabytes)) {}

TMaster::~TMaster() = default;

int32_t TMaster::ChooseMove(const TGameState& state, const std::vector<TGameState>& earlier,
                            const TMasterLimits& limits,
                            const std::function<void(const TSearchInfo&)>& onIteration) {
    table_->NewSearch();
    const int32_t helpers = limits.TimeMs > 0 ? std::max(limits.Threads, 1) - 1 : 0;
    if (helpers == 0) {
        TMasterSearch search(*table_, weights_, limits);
        return search.Run(state, earlier, onIteration, info_);
    }
    // The helpers search until the main search has its answer.
    std::atomic<bool> helpersStop{false};
    TMasterLimits helperLimits = limits;
    helperLimits.Stop = &helpersStop;
    helperLimits.TimeMs = TMasterLimits::kNoTimeLimit;
    helperLimits.MaxDepth = 0;
    helperLimits.MultiPv = 1;
    TSearchShared shared;
    shared.CallerStop = limits.Stop;
    std::vector<std::unique_ptr<TMasterSearch>> searches;
    std::vector<std::thread> threads;
    for (int32_t helper = 1; helper <= helpers; ++helper) {
        searches.push_back(
            std::make_unique<TMasterSearch>(*table_, weights_, helperLimits, &shared, helper));
        threads.emplace_back([&state, &earlier, search = searches.back().get()] {
            search->RunHelper(state, earlier);
        });
    }
    TMasterSearch main(*table_, weights_, limits, &shared, 0);
    const int32_t move = main.Run(state, earlier, onIteration, info_);
    helpersStop = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    info_.Nodes = shared.Nodes.load();
    return move;
}

int32_t TMaster::StoredMove(const TGameState& state) const {
    TTableEntry entry;
    if (!table_->Find(ZobristKey(state), entry) || entry.Move < 1 || entry.Move > kRowCells ||
        state.Cells[PlayerPit[state.ToMove][entry.Move]] == 0) {
        return 0;
    }
    return entry.Move;
}

void TMaster::Clear() {
    table_->Clear();
    info_ = {};
}

std::size_t TMaster::TableMegabytes() const {
    return table_->Megabytes();
}
