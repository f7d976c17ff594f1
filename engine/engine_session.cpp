#include "engine_session.h"

#include <algorithm>
#include <chrono>
#include <utility>

int32_t TEngineBounds::DefaultThreads() {
    return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

void TSearchContext::WaitForStop() const {
    while (!Stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEngineSession::TEngineSession(TEngineBounds bounds, TEngineOutput output)
    : bounds_(bounds),
      output_(std::move(output)),
      threads_(std::clamp(bounds.Threads, 1, std::max(bounds.MaxThreads, 1))),
      tableMegabytes_(bounds.TableMegabytes) {}

TEngineSession::~TEngineSession() {
    StopSearch();
}

void TEngineSession::SetGame(const TGameState& position, std::vector<TGameState> earlier) {
    position_ = position;
    earlier_ = std::move(earlier);
}

void TEngineSession::SetRules(ERules rules) {
    rules_ = rules;
    SetGame(TGameState::Start(rules), {});
}

int32_t TEngineSession::BookMove() {
    return bookOn_ && book_ ? book_->Choose(position_, bookRandom_) : 0;
}

TMaster& TEngineSession::Master() {
    if (!master_ || master_->TableMegabytes() != tableMegabytes_) {
        master_.reset();  // the old table goes before the new one is made
        master_ = std::make_unique<TMaster>(tableMegabytes_);
    }
    return *master_;
}

void TEngineSession::PrepareMaster() {
    if (!worker_.joinable()) {
        Master();
    }
}

std::vector<std::string> TEngineSession::StartSearch(TSearchJob job, bool endless) {
    StopSearch();
    stop_ = false;
    if (!Threaded()) {
        std::vector<std::string> lines;
        job({[&lines](const std::string& line) { lines.push_back(line); }, stop_, false});
        return lines;
    }
    endless_ = endless;
    worker_ = std::thread([this, job = std::move(job)] { job({output_, stop_, true}); });
    return {};
}

void TEngineSession::StopSearch() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
}

void TEngineSession::FinishSearch() {
    if (worker_.joinable()) {
        if (endless_) {
            stop_ = true;
        }
        worker_.join();
    }
}
