// The description of one move: what the board returns for it, what the
// move history files and what a take-back reverses.
#pragma once

#include <cstdint>

struct TMoveRecord {
    int32_t Player = 0;       // the mover, 1 or 2
    int32_t Captured = 0;     // balls taken at the end: an even capture, 3 for a tuz claim, else 0
    int32_t Balls = 0;        // balls lifted from the start cell; 0 when nothing was sown
    int32_t StartCell = 0;    // cell index of the start cell; 0 for a number outside 1..9
    int32_t LastCell = 0;     // cell index where the last ball fell (also through a tuz)
    int32_t StartNumber = 0;  // the cell number named in the request
    int32_t LastNumber = 0;   // the number of LastCell within its row
    // The move list's row for this move. The board never reads or writes
    // it; the game flow sets it when it files the record. Opaque here so
    // that the rules stay free of any user-interface type.
    void* ListItem = nullptr;
};
