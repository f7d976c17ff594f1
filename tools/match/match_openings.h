// The match tool's openings: a fixed file of balanced positions, each
// given by the cells played from the start, and the generator that made it.
//
// The file has one opening a line: the cells 1..9 of the half-moves from
// the start, then an optional comment after '#'. Lines that are empty or
// begin with '#' are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "match_game.h"

// Reads the openings of `path`; false with `error` set (naming the line)
// for a line that is not a sequence of moves the rules allow, or a file
// that cannot be read.
bool ReadOpenings(const std::string& path, std::vector<TOpening>& openings, std::string& error);

// Replays `moves` from the start; false for a move the rules do not allow
// (an empty cell, a number outside 1..9, a move after the end).
bool ReplayOpening(const std::vector<int32_t>& moves, TOpening& opening);

// How a balanced opening is found: `Plies` random half-moves from the
// start, kept when the bases differ by at most `MaxLead` and the master's
// score at `Depth` for the side to move is within ±`MaxScore`, and the
// position is not one found before. Most positions drawn are far from
// even: a search at `QuickDepth` turns away those beyond ±`QuickScore`
// before the deep one is paid for.
struct TOpeningRules {
    int32_t Plies = 8;
    int32_t MaxLead = 4;
    int32_t MaxScore = 100;  // hundredths of a ball
    int32_t Depth = 14;
    int32_t QuickDepth = 8;
    int32_t QuickScore = 500;
};

// Writes `count` openings to `out`, one line each with its bases and
// score as a comment, drawn with `seed`; `progress` hears of every
// position tried (tried, kept). The positions are searched on `threads`
// threads, each from an empty table, so the file is the same for any
// number of them.
void MakeOpenings(int32_t count, const TOpeningRules& rules, uint32_t seed, int32_t threads,
                  std::ostream& out, const std::function<void(int64_t, int32_t)>& progress = {});
