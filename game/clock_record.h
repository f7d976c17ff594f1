// The clocks in a game's record: the control in the TimeControl tag
// (time_control_tag.h) and the time left after each move in a `[%clk …]`
// comment after it (clock_comment.h), beside whatever else is said there.
// A record's moves alternate, White's first; White is player 1.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "clock.h"
#include "game_record.h"
#include "time_control.h"

// Writes `control` in the record's TimeControl tag and, for each of its
// moves with a time in `leftAfter` (by move from the first; -1 for none),
// that time after the move.
void AddClockToRecord(const TTimeControl& control, const std::vector<int64_t>& leftAfter,
                      TGameRecord& record);

// The control the record names; no clock when it names none or one that
// does not read.
TTimeControl ControlInRecord(const TGameRecord& record);

// The time left after each of the record's moves, -1 after one that has none.
std::vector<int64_t> ClockTimesInRecord(const TGameRecord& record);

// The clocks as they stood after the record's last move: each player's
// time after his last move that has one (his full time when none has),
// and the moves each has made. Nothing for a record without a clock.
std::optional<TClockState> ClockStateInRecord(const TGameRecord& record);
