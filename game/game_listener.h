// What the game tells whoever shows it, as the rules tell the board's
// views through TBoardView.
#pragma once

#include <cstdint>

class TGameListener {
public:
    virtual ~TGameListener() = default;

    // The filed moves from move `first` on (counted from 1) are new or gone:
    // moves were filed, taken back, or the game was replaced.
    virtual void MovesChanged(int32_t first) = 0;
    // Something else that is shown changed: whose turn it is, the way of
    // play, the level, the end of the game, the position reviewed.
    virtual void StateChanged() = 0;
};
