// A gauntlet: one player against several opponents in one match, the
// opening pairs dealt to the opponents in turn, and what the results say
// of the player against all of them together.
#pragma once

#include <string>
#include <vector>

#include "match_stats.h"

// The opponents of "alphabeta,mcts:time=50,engine:path=/x,time=100": a
// part whose first ':' or '=' is an '=' is an option of the opponent
// before it. False, with `error` set, for an empty list or part, or an
// option before any opponent.
bool SplitGauntlet(const std::string& text, std::vector<std::string>& opponents,
                   std::string& error);

// Every opponent's pairs counted together: the evidence the sequential
// test weighs. Their spread includes the differences between the
// opponents, so the test is a little slower to decide than the
// combined interval below suggests, never quicker.
TPairCounts PooledPairs(const std::vector<TPairCounts>& byOpponent);

// The Elo of the mean of the opponents' scores, each opponent weighing
// alike however many pairs it has played, with the 95 % interval from the
// standard error of that mean, sqrt(sum var_i / n_i) / k over the k
// opponents that have played. With as many pairs for each, the mean is
// the pooled pairs' mean.
TEloEstimate GauntletElo(const std::vector<TPairCounts>& byOpponent);
