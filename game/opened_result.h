// The result of a game opened from a file, kept while the game is as it
// was opened.
//
// A game that ended by resignation or on time is not finished by the
// rules, so the board alone would save it again as "*" and without the
// comment after its result. As long as its moves are those it was opened
// with, it is saved with its own result and comment; once it is played on,
// the result is the board's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_record.h"

struct TOpenedResult {
    std::string Result;          // "" when no game was opened
    std::string Comment;         // the comment after the result
    std::vector<int32_t> Moves;  // the moves it was opened with, in the notation

    // Remembers `game`'s result, comment and moves.
    static TOpenedResult Of(const TGameRecord& game);
    // Gives `record` the opened result (and Result tag) and comment when
    // its moves are still the ones opened.
    void ApplyTo(TGameRecord& record) const;
};
