// What the rules may ask of the display, and nothing more.
//
// The position calls these while a move or a take-back is carried out, so
// that every change is shown the moment it is made; the pauses between
// balls go through Delay as well, which lets a test replace real time with
// a recording. Any operation may throw: the position copes (see
// board_position.h).
#pragma once

#include <cstdint>

class TBoardView {
public:
    virtual ~TBoardView() = default;

    // The cell view of `cell` (1..18) now shows `count` balls; while it
    // shows the tuz mark the count is only remembered.
    virtual void CellSetCount(int32_t cell, int32_t count) = 0;
    // The cell view shows the tuz mark (true) or its remembered balls again.
    virtual void CellSetTuz(int32_t cell, bool shown) = 0;
    // The ball area of the cell blinks `times` times and ends as it began.
    virtual void FlashCell(int32_t cell, int32_t times) = 0;
    // The base view of `player` (1..2) now shows `count` balls.
    virtual void BaseSetCount(int32_t player, int32_t count) = 0;
    // Waits at least `ms` while the window keeps handling its events.
    virtual void Delay(int32_t ms) = 0;
};

// A display that shows nothing and never pauses: for trial runs on a copy
// of the position, and for computing positions without a screen.
class TSilentBoardView final : public TBoardView {
public:
    void CellSetCount(int32_t, int32_t) override {}
    void CellSetTuz(int32_t, bool) override {}
    void FlashCell(int32_t, int32_t) override {}
    void BaseSetCount(int32_t, int32_t) override {}
    void Delay(int32_t) override {}
};
