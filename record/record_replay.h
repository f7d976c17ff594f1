// A game replayed move by move on the rules' own position, to check what a
// record says of each move and to work out what the writer must say.
// White is player 1 (the lower row) and moves first.
#pragma once

#include <cstdint>
#include <string>

#include "board_position.h"
#include "board_view.h"
#include "move_token.h"

class TRecordReplay {
public:
    TRecordReplay();
    TRecordReplay(const TRecordReplay&) = delete;
    TRecordReplay& operator=(const TRecordReplay&) = delete;

    // Back to the start position, White to move.
    void Reset();
    // The player to move: 1 White, 2 Black.
    int32_t Mover() const { return plies_ % 2 == 0 ? 1 : 2; }
    // The number of the move being played, from 1; White and Black share it.
    int32_t MoveNumber() const { return plies_ / 2 + 1; }
    // 0 while the game goes on, else the end rule's result (1, 2, 3 a draw).
    uint8_t GameEnd() const { return board_.CheckGameEnd(); }

    // Plays `move` when the position allows it and it agrees in every
    // detail; returns "" then, else the reason in Russian (no final stop)
    // with the position unchanged. Fills `number` with the cell played,
    // 0 for a pass.
    std::string Check(const TMoveToken& move, int32_t& number);
    // Plays cell `number` (a pass when it holds nothing or is not 1..9)
    // without any check, and says how the notation writes that move.
    TMoveToken Play(int32_t number);

private:
    std::string Disagreement(const TMoveToken& move, const TMoveRecord& done) const;

    TSilentBoardView view_;
    TBoardPosition board_;
    int32_t plies_ = 0;
};
