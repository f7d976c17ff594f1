// Limits of the master's search that the tests of the searches share.
#pragma once

#include <cstdint>

#include "master.h"

// A search of `depth` half-moves, whatever the time, without traps.
inline TMasterLimits DepthOnlyWithoutTraps(int32_t depth) {
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = depth;
    limits.SetTraps = false;
    return limits;
}
