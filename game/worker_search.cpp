#include "worker_search.h"

TWorkerSearch::~TWorkerSearch() {
    Stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TWorkerSearch::Start(TSearch search, TSeatAnswer answer) {
    Stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    auto gate = std::make_shared<TGate>();
    gate_ = gate;
    thread_ =
        std::thread([gate, search = std::move(search), answer = std::move(answer), post = post_] {
            const int32_t cell = search(gate->stop);
            if (gate->stop) {
                return;
            }
            post([gate, answer, cell] {
                if (gate->open) {
                    gate->open = false;
                    answer(cell);
                }
            });
        });
}

void TWorkerSearch::Stop() {
    if (gate_) {
        gate_->open = false;
        gate_->stop = true;
    }
}
