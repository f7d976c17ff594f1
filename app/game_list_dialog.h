// The choice of one game from a file that holds several.
#pragma once

#include <vector>

#include "game_record.h"

class QWidget;

// Shows the games (White – Black, date, result, number of moves) and
// returns the index of the one chosen, or -1 when the person cancels.
int ChooseGame(QWidget* parent, const std::vector<TGameRecord>& games);
