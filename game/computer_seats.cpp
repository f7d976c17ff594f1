#include "computer_seats.h"

#include <exception>
#include <utility>

#include "ai.h"
#include "ai_snapshot.h"
#include "time_manager.h"

int32_t FirstNonEmptyCell(const TGameState& state) {
    for (int32_t n = 1; n <= kRowCells; ++n) {
        if (state.Cells[PlayerPit[state.ToMove][n]] > 0) {
            return n;
        }
    }
    return 0;
}

void TLevelSeat::Ask(const TSeatTurn& turn, TSeatAnswer answer) {
    TAi ai;
    ai.Position = MoverSnapshot(turn.Position);
    answer(ai.ChooseMove(LookAhead(level_)));
}

TMasterSeat::TMasterSeat(std::function<TMasterSeatOptions()> options,
                         std::function<TMaster&()> master, TPoster post)
    : options_(std::move(options)), master_(std::move(master)), search_(std::move(post)) {}

TMasterSeat::~TMasterSeat() {
    search_.Stop();
    EndPondering();
}

void TMasterSeat::Ask(const TSeatTurn& turn, TSeatAnswer answer) {
    // The master belongs to one thread at a time: the pondering's thread is
    // joined first, and what it stored stays in the table for this search.
    EndPondering();
    const TMasterSeatOptions options = options_();
    if (const int32_t cell = options.Book ? options.Book->Choose(turn.Position, bookRandom_) : 0) {
        answer(cell);
        return;
    }
    TMoveSearch search = options.StandIn;
    if (!search) {
        search = [master = &master_()](const TGameState& state,
                                       const std::vector<TGameState>& earlier,
                                       const TMasterLimits& limits) {
            return master->ChooseMove(state, earlier, limits);
        };
    }
    TMasterLimits limits;
    limits.TimeMs = options.MoveTimeMs;
    limits.Threads = options.Threads;
    limits.Tables = options.Tables.get();
    if (turn.OnClock) {
        // On a clock the master divides its own time, as the engine does.
        const TTimeBudget budget =
            PlanMoveTime({turn.ClockMs[turn.Position.ToMove], turn.BonusMs, turn.MovesToGo});
        limits.TimeMs = budget.HardMs;
        limits.TargetMs = budget.TargetMs;
    }
    search_.Start(
        [search = std::move(search), turn, limits,
         tables = options.Tables](const std::atomic<bool>& stop) {
            TMasterLimits bounded = limits;
            bounded.Stop = &stop;
            try {
                return search(turn.Position, turn.Earlier, bounded);
            } catch (const std::exception&) {
                return FirstNonEmptyCell(turn.Position);
            }
        },
        std::move(answer));
}

void TMasterSeat::Stop() {
    search_.Stop();
    if (ponder_) {
        // Told, not waited for: the command goes on at once, and the thread
        // is joined where the master is needed next.
        ponder_->RequestStop();
    }
}

void TMasterSeat::OpponentToMove(const TSeatTurn& turn) {
    // A stand-in has no table to warm.
    const TMasterSeatOptions options = options_();
    if (!options.Ponder || options.StandIn || search_.Running()) {
        return;
    }
    if (Pondering() && ponder_->Opponent() == turn.Position) {
        return;  // thinking about this very position already
    }
    // Without memory for the tables or a thread for the search, nothing is
    // pondered: the game goes on as usual.
    try {
        if (!ponder_) {
            ponder_ = std::make_unique<TPonder>(master_());
        }
        TMasterLimits limits;
        limits.TimeMs = kLongestPonderMs;
        limits.Threads = options.Threads;
        EndPondering();  // joined before the tables it probes may go
        ponderTables_ = options.Tables;
        limits.Tables = ponderTables_.get();
        ponder_->Start(turn.Position, turn.Earlier, limits);
    } catch (const std::exception&) {
        EndPondering();
    }
}

void TMasterSeat::OptionsChanged() {
    if (ponder_) {
        ponder_->RequestStop();
    }
}

void TMasterSeat::EndPondering() {
    if (ponder_) {
        ponder_->Stop();
    }
}
