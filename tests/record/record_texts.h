// Record texts shared by the reader's tests, and their reading.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_record.h"

// The least head a game needs: both players, then the blank line.
inline const std::string kPlayersHead = "[White \"A\"]\n[Black \"B\"]\n\n";

// The games of a text that must read without an error (a failure names
// the error and shows the text).
inline std::vector<TGameRecord> ReadGoodRecords(const std::string& text) {
    std::vector<TGameRecord> games;
    TRecordError error;
    EXPECT_TRUE(ReadGameRecords(text, games, error)) << error.Message << "\n" << text;
    return games;
}

// A game as online records hand it out: the moves replay exactly by our
// rules, with a tuz claim (4. 68X) and even captures.
inline constexpr char kOnlineGame[] = R"([Event "9245757"]
[Site "Online"]
[Date "2024.12.26"]
[White "abeke93"]
[Black "maks95"]
[Result "0-1"]

1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68X 25 5. 79
36(26) 6. 78 93(42) 0-1 {a comment}
)";

// The cells of kOnlineGame's moves.
inline const std::vector<int32_t> kOnlineMoves = {8, 8, 2, 9, 2, 1, 6, 2, 7, 3, 7, 9};
