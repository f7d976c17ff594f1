// The choice of one game from a file that holds several, or that holds
// games which cannot be read.
#pragma once

#include <vector>

#include "game_record.h"

class QWidget;

// Shows the games (their number in the file, White – Black, date, result,
// number of moves as the move list counts them), sorted by any column and
// searched by player, date and result; below them, one line for each game
// of the file that cannot be read: its number, the players, the move, the
// token and the reason. Returns the index in `games` of the game chosen,
// or -1 when the person cancels.
int ChooseGame(QWidget* parent, const std::vector<TGameRecord>& games,
               const std::vector<TRecordError>& refused = {});
