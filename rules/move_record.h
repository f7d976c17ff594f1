// The description of one move: what the board returns for it, what the
// game files and what a take-back reverses. The move list finds a move's
// row by the move's place in the game.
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

    bool operator==(const TMoveRecord& other) const {
        return Player == other.Player && Captured == other.Captured && Balls == other.Balls &&
               StartCell == other.StartCell && LastCell == other.LastCell &&
               StartNumber == other.StartNumber && LastNumber == other.LastNumber;
    }
    bool operator!=(const TMoveRecord& other) const { return !(*this == other); }
};
