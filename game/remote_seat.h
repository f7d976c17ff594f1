// The player on the other computer, in his seat of the turn driver. His
// moves come from the network session (remote_game.h), which has checked
// them already; the seat hands each one to the driver when the driver has
// asked for it, and keeps one that arrives before the driver asks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "seat.h"

// What the seat and the network game share: the game may go before the
// seat (the connection ends) or the seat before the game (the seat is
// replaced), and neither must reach the other then.
struct TRemoteMoves {
    TSeatAnswer Answer;              // the driver's, while it waits for the peer's move
    std::optional<int32_t> Arrived;  // the peer's move that came before the driver asked
    bool Asked() const { return static_cast<bool>(Answer); }
    // The peer's move `cell` is here: answered at once if the driver asked.
    void Deliver(int32_t cell);
};

class TRemoteSeat final : public TSeat {
public:
    explicit TRemoteSeat(std::shared_ptr<TRemoteMoves> moves) : moves_(std::move(moves)) {}
    ~TRemoteSeat() override { Stop(); }

    ESeatKind Kind() const override { return ESeatKind::Remote; }
    void Ask(const TSeatTurn& turn, TSeatAnswer answer) override;
    void Stop() override { moves_->Answer = nullptr; }
    bool Thinking() const override { return moves_->Asked(); }

private:
    std::shared_ptr<TRemoteMoves> moves_;
};
