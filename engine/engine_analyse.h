// The engine program's `analyse` command: the master's analysis of the
// game the last `position` command set up, one line a move.
//
//   analyse movetime <ms>   each position searched for that long
//   analyse depth <n>       each position searched n half-moves in full;
//                           the same answer every time
//
// For every move from the first on, up to the end of the game:
//
//   move <n> <white|black> cell <c> best <b> before <s> after <s> mark <m>
//
// `cell` the cell played (0 a pass), `best` the master's move there, the
// scores before and after the move from the mover's side in the units of
// `go`'s `score`, and the mark "?!", "?", "??" or "-" for none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_session.h"

std::vector<std::string> Analyse(std::string_view line, const TEngineSession& session);
