// The reader's refusals: one sentence each, in the program's voice, naming
// the game, the move and the token; a message to be put into the person's
// language (message_text.h), and its Russian text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game_record.h"
#include "text_check.h"

// Where in the text the reader stands.
struct TRecordPlace {
    int32_t Game = 0;        // from 1; 0 for move text without a game around it
    std::string White;       // "" when unknown
    std::string Black;       // "" when unknown
    int32_t MoveNumber = 0;  // 0 before the move text
};

// "Партия 2 (abeke93 – maks95), ход 4: «68X» — <reason>." Without a token
// the reason follows the colon; `reason` has no final stop.
TRecordError MakeRecordError(const TRecordPlace& place, std::string_view token,
                             const TMessage& reason);

// The refusal of a text that is binary or not UTF-8.
TRecordError MakeTextError(std::string_view text, const TTextCheck& check);

// The refusal of a text that holds no game.
TRecordError MakeNoGameError();
