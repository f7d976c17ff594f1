// A side of the game and whoever chooses its moves there: the person at
// this board, a level of the computer, the master, an engine program, or
// a player on another computer.
//
// A seat is asked for a move and answers once, or is told to stop and
// then never answers. The person's seat answers from the board: the turn
// driver hands it the click or the key. A computer's seat searches on a
// worker thread and posts its answer to the driver's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game_state.h"

enum class ESeatKind { Person, Level, Master, Engine, Remote };

// What a seat is asked to move in: the side to move is Position.ToMove.
struct TSeatTurn {
    TGameState Position;
    std::vector<TGameState> Earlier;  // the game's positions before it, oldest first
    std::vector<int32_t> Moves;       // the cells played from the start, 0 a pass
    // On a clock: both players' time left (by player 1..2), what a move
    // brings back (the increment, or the most a delay gives), and the
    // mover's moves to the next period, 0 for the rest of the game.
    bool OnClock = false;
    int64_t ClockMs[3] = {};
    int64_t BonusMs = 0;
    int32_t MovesToGo = 0;
};

// A seat's answer: a cell number 1..9, 0 for a pass.
using TSeatAnswer = std::function<void(int32_t cell)>;

// Runs a function on the driver's thread, later, from any thread. The
// window posts through its event loop; tests run what was posted when
// they choose.
using TPoster = std::function<void(std::function<void()>)>;

class TSeat {
public:
    virtual ~TSeat() = default;
    virtual ESeatKind Kind() const = 0;
    bool IsPerson() const { return Kind() == ESeatKind::Person; }

    // Asked for a move in `turn`: answers once through `answer`, on the
    // driver's thread. The person's seat never answers by itself.
    virtual void Ask(const TSeatTurn& turn, TSeatAnswer answer) = 0;
    // The answer asked for will not be given; a search ends at once.
    virtual void Stop() = 0;
    // The opponent is to move in `turn`: a seat may think on his time
    // until Stop() or the next Ask().
    virtual void OpponentToMove(const TSeatTurn& turn) { (void)turn; }
    // A search for an answer is under way.
    virtual bool Thinking() const { return false; }
};

// The person at this board: his moves come from clicks and keys.
class TPersonSeat final : public TSeat {
public:
    ESeatKind Kind() const override { return ESeatKind::Person; }
    void Ask(const TSeatTurn&, TSeatAnswer) override {}
    void Stop() override {}
};
