// A game replayed move by move by the rules, to check what a record says
// of each move and to work out what the writer must say. White is player 1
// (the lower row) and moves first; the players take turns.
#pragma once

#include <cstdint>
#include <string>

#include "game_replay.h"
#include "message_text.h"
#include "move_token.h"

class TRecordReplay {
public:
    // Back to the start position, White to move, played by `rules`.
    void Reset(ERules rules = ERules::Program) { replay_ = TGameReplay(rules); }
    // The player to move: 1 White, 2 Black.
    int32_t Mover() const { return replay_.Mover(); }
    // The number of the move being played, from 1; White and Black share it.
    int32_t MoveNumber() const { return replay_.Moves() / 2 + 1; }
    // 0 while the game goes on, else the end rule's result (1, 2, 3 a draw).
    int32_t GameEnd() const { return replay_.Result(); }

    // Plays `move` when the position allows it by the replay's rules and it
    // agrees in every detail, also after the end of the game; returns nothing then, else
    // the reason (no final stop) with the position unchanged. Fills
    // `number` with the cell played, 0 for a pass.
    TMessage Check(const TMoveToken& move, int32_t& number);
    // Plays cell `number` (a pass when it holds nothing or is not 1..9)
    // without any check, and says how the notation writes that move.
    TMoveToken Play(int32_t number);

private:
    // Why `move` does not describe `done`, which left `base` in the mover's
    // base; nothing when it does.
    static TMessage Disagreement(const TMoveToken& move, const TMoveRecord& done, int32_t base);

    TGameReplay replay_;
};
