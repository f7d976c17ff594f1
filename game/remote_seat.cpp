#include "remote_seat.h"

#include <utility>

void TRemoteMoves::Deliver(int32_t cell) {
    if (!Answer) {
        Arrived = cell;
        return;
    }
    // The answer may ask again at once: it must find the seat ready.
    TSeatAnswer answer = std::move(Answer);
    Answer = nullptr;
    answer(cell);
}

void TRemoteSeat::Ask(const TSeatTurn& turn, TSeatAnswer answer) {
    (void)turn;
    moves_->Answer = std::move(answer);
    if (moves_->Arrived) {
        const int32_t cell = *moves_->Arrived;
        moves_->Arrived.reset();
        moves_->Deliver(cell);
    }
}
