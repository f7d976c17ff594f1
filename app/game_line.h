// The line in the side panel under the upper player's card: where and
// when an opened game was played, and the result of a finished one.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "game_record.h"

// "Кубок города, Алматы · 2024.05.12 · тур 3": the event, the site, the
// date and the round that the tags give, those a record leaves unknown
// ("?", "????.??.??") and the program's own name as event or site left
// out; empty when none is given.
QString PlaceAndDateText(const std::vector<TRecordTag>& tags);

// Whether an opened game's tags name players of their own: White or Black
// known, in a record that this program did not write itself (it names its
// event and site after itself and its players after the way of play).
bool NamesItsPlayers(const std::vector<TRecordTag>& tags);

// What a finished game's result says: who won (`result` 1 or 2 the
// winner, 3 a draw, 0 unknown), how, and the score in balls.
struct TResultLine {
    int32_t Result = 0;
    QString WinnerName;
    bool OnTime = false;
    int32_t Balls[3] = {};  // by player; the lower row's player first
};
// "Победа: Анна · 84 : 78", "Ничья · 81 : 81", "Счёт 70 : 60".
QString ResultText(const TResultLine& line);
