// What the tables' verdict is worth to the master's search: a won or lost
// game scored as the search scores one it sees end (master_eval.h), so
// that a win the tables know and a win the search finds compare.
#pragma once

#include <cstdint>

#include "endgame_value.h"
#include "master_eval.h"

// The score, from the side to move, of a position `ply` half-moves from
// the root that the tables give as `probe`.
constexpr int32_t TableScore(const TTableProbe& probe, int32_t ply) {
    switch (probe.Outcome) {
        case ETableOutcome::Win:
            return kWinScore - (ply + probe.Plies);
        case ETableOutcome::Loss:
            return -(kWinScore - (ply + probe.Plies));
        case ETableOutcome::Draw:
            break;
    }
    return 0;
}
