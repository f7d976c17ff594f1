// Playing a game's moves again on a silent copy of the board: the
// positions of review, and the records of a game read from text.
#pragma once

#include <cstdint>
#include <vector>

#include "board_position.h"
#include "board_view.h"
#include "move_record.h"

class TReplay {
public:
    TReplay() : position_(muted_) { position_.NewGame(); }

    const TBoardPosition& Position() const { return position_; }

    // Plays `player`'s cell `number` (0 or an empty cell: a pass) and fills
    // `record`. False, with nothing played, once the game has ended.
    bool Play(int32_t player, int32_t number, TMoveRecord& record) {
        if (position_.CheckGameEnd() != 0) {
            return false;
        }
        record = TMoveRecord{};
        position_.DoMove(player, number, record);
        return true;
    }

    // Plays the filed moves `moves[first..last)` again, each by its mover.
    void PlayFiled(const std::vector<TMoveRecord>& moves, size_t first, size_t last) {
        for (size_t i = first; i < last && i < moves.size(); ++i) {
            TMoveRecord record;
            Play(moves[i].Player, moves[i].StartNumber, record);
        }
    }

private:
    TSilentBoardView muted_;
    TBoardPosition position_;
};
