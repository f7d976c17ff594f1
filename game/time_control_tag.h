// The TimeControl tag of a record, in the form online game files use:
//   "-"               no clock
//   "600"             600 seconds a player for the whole game
//   "300+5"           300 seconds and 5 more after every move (Fischer)
//   "40/5400:1800"    40 moves in 5400 seconds, then 1800 for the rest
//   "40/5400+30:900+30"   an increment in each period
// Periods are parted by ":", every one but the last names its moves, and
// a last one that names its moves begins again. A delay, which those
// files have no form for, is written "300d5" (simple) or "300b5"
// (Bronstein). Times are whole seconds.
#pragma once

#include <string>
#include <string_view>

#include "time_control.h"

std::string TimeControlTag(const TTimeControl& control);

// False, with `control` left alone, for a value not of that form or out
// of reason (no time, more than a hundred hours, more than a thousand
// moves a period, more than eight periods). "?", an unknown control, is
// refused too: the game then has no clock.
bool ReadTimeControlTag(std::string_view value, TTimeControl& control);
