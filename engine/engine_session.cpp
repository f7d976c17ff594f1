#include "engine_session.h"

#include <utility>

TEngineSession::TEngineSession(TEngineBounds bounds) : bounds_(bounds) {}

TEngineSession::~TEngineSession() = default;

void TEngineSession::SetGame(const TGameState& position, std::vector<TGameState> earlier) {
    position_ = position;
    earlier_ = std::move(earlier);
}

TMaster& TEngineSession::Master() {
    if (!master_) {
        master_ = std::make_unique<TMaster>(bounds_.TableMegabytes);
    }
    return *master_;
}
