// Seeded random games played by the rules, with the tags of a real record:
// material for tests, benchmarks and fuzzing seeds.
#pragma once

#include <cstdint>
#include <random>

#include "game_record.h"

struct TRandomGameOptions {
    double PassChance = 0.02;  // a move is a pass now and then
    int32_t MaxMoves = 400;    // half-moves; most games end well before
    bool EndByRules = true;    // false: stop at a random point, as a resigned game
    // Random moves played on after the rules have ended the game, as on
    // servers whose play goes on after a position these rules call a draw.
    int32_t MovesAfterEnd = 0;
};

// One game: random cells of the mover's row that hold balls, a pass when
// none does. The Result is the end rule's when the game ended by it, else
// one of the four at random; the tags hold Cyrillic, quotes and
// backslashes now and then, and an unknown tag. With MovesAfterEnd the
// Result is the one of the position the game stopped at.
TGameRecord MakeRandomGame(std::mt19937& random, const TRandomGameOptions& options = {});
