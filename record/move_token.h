// One move as the notation writes it: "87", "68X", "87(10)" or "--".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables.h"

struct TMoveToken {
    bool Pass = false;
    int32_t Cell = 0;     // the mover's cell, 1..9
    int32_t Landing = 0;  // where the last ball fell, 1..9 within its row
    bool Claim = false;   // "X": the move claimed a tuz
    int32_t Base = -1;    // "(N)": the mover's base after an even capture; -1 when absent
};

// Reads a whole token; false for anything that is not a move in the
// notation's shape (whether it fits the position is the replay's question).
bool ParseMoveToken(std::string_view text, TMoveToken& move);

// The token as the notation writes it.
std::string FormatMoveToken(const TMoveToken& move);
