// A player's time left after his move, as players' programs write it in a
// comment after the move: `[%clk 0:09:51]`, hours:minutes:seconds, with
// tenths where they are not 0 (`[%clk 0:00:07.4]`). Other readers show it
// as an ordinary comment; it stands beside any other text of the comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "[%clk 0:09:51]" for `ms`, cut down to tenths of a second (a negative
// time is written as 0).
std::string ClockComment(int64_t ms);

// The time of the first `[%clk …]` in `comment`, in milliseconds. False
// when there is none or it is not of the form: hours of one to three
// digits, minutes and seconds of two below 60, and a fraction of at most
// three digits.
bool ReadClockComment(std::string_view comment, int64_t& ms);
