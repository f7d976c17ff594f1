// A file of several games that one game is saved into: the file's other
// games stay as they were written, byte for byte, whether they read or not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_record.h"

struct TRecordCollection {
    std::string Text;                // the file's text, in UTF-8
    std::vector<TGameRecord> Games;  // the games of it that read, with their place in Text
    int32_t GameCount = 0;           // every game of the file, those refused included
};

// Reads the file's `bytes` as games. False when they hold no game that
// reads (not a record file at all, or one whose every game is refused).
bool ReadRecordCollection(std::string_view bytes, TRecordCollection& collection);

// The index in Games of the game `opened` was opened as: the same moves and
// result, and every tag of `opened` with the same value. -1 when none is.
int32_t FindOpenedGame(const TRecordCollection& collection, const TGameRecord& opened);

// The file's text with `game` written after its last game.
std::string WithGameAdded(const TRecordCollection& collection, const TGameRecord& game);

// The file's text with Games[index] written anew as `game`, every other
// byte as it was.
std::string WithGameReplaced(const TRecordCollection& collection, size_t index,
                             const TGameRecord& game);
