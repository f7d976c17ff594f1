// The endgame tables' verdict on a position in words: a win or a loss in
// so many moves with best play on both sides, or a draw nobody can avoid.
#pragma once

#include "endgame_value.h"
#include "message_text.h"

// From the side to move of the position probed.
TMessage TableVerdict(const TTableProbe& probe);
