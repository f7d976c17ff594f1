// The computer's seats: one of the three levels, and the master.
//
// The master searches on a worker thread of its own (worker_search.h), so
// the window goes on while it thinks and a take-back, a new game or a
// close stops it at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "level.h"
#include "master.h"
#include "opening_book.h"
#include "ponder.h"
#include "seat.h"
#include "worker_search.h"

// One of the levels 1, 3 and 5: the look-ahead of TAi, exactly as it
// always chose. It looks so few moves ahead that it answers at once, on
// the driver's thread, within Ask().
class TLevelSeat final : public TSeat {
public:
    explicit TLevelSeat(ELevel level) : level_(level) {}
    ESeatKind Kind() const override { return ESeatKind::Level; }
    void Ask(const TSeatTurn& turn, TSeatAnswer answer) override;
    void Stop() override {}
    ELevel Level() const { return level_; }

private:
    ELevel level_;
};

// What the master searches with: its ChooseMove, or a stand-in in tests.
using TMoveSearch = std::function<int32_t(
    const TGameState& state, const std::vector<TGameState>& earlier, const TMasterLimits& limits)>;

// The first of the mover's non-empty cells, 0 when there is none: the
// answer when a search itself fails (out of memory for its tables, say),
// better than a computer that never answers.
int32_t FirstNonEmptyCell(const TGameState& state);

struct TMasterSeatOptions {
    int64_t MoveTimeMs = 1000;
    int32_t Threads = 1;
    bool Ponder = true;   // thinks on the opponent's time
    TMoveSearch StandIn;  // searches instead of the master when set; never ponders
    // The endgame tables, when there are any; shared with the search that
    // probes them, so they outlive it.
    std::shared_ptr<const TEndgameTables> Tables;
    // The opening book, when it is chosen: a position it holds is answered
    // at once with one of its moves, before any search (a stand-in's too).
    std::shared_ptr<const TOpeningBook> Book;
};

// The master: a search by time on the given cores, thinking on the
// opponent's time as well when asked to. The master's tables are shared
// with the hints, so the seat gets the master from whoever owns it, at its
// first use, and its options as they stand when it is asked.
class TMasterSeat final : public TSeat {
public:
    TMasterSeat(std::function<TMasterSeatOptions()> options, std::function<TMaster&()> master,
                TPoster post);
    ~TMasterSeat() override;
    ESeatKind Kind() const override { return ESeatKind::Master; }
    void Ask(const TSeatTurn& turn, TSeatAnswer answer) override;
    void Stop() override;
    void OpponentToMove(const TSeatTurn& turn) override;
    bool Thinking() const override { return search_.Running(); }

    // The options changed: thinking on the opponent's time starts again
    // with them, or not at all.
    void OptionsChanged();
    // True while it thinks on the opponent's time.
    bool Pondering() const { return ponder_ && ponder_->Running(); }
    const TPonder* Ponder() const { return ponder_.get(); }
    // Ends the thinking on the opponent's time and joins its thread, so
    // that the master is free for another search (a hint).
    void EndPondering();

private:
    std::function<TMasterSeatOptions()> options_;
    std::function<TMaster&()> master_;
    std::unique_ptr<TPonder> ponder_;
    std::shared_ptr<const TEndgameTables> ponderTables_;  // what the pondering probes
    // Picks among the book's equal choices: another game from the same
    // opening in every run.
    std::mt19937_64 bookRandom_{std::random_device{}()};
    TWorkerSearch search_;  // after the ponder: it is joined first
};
