// The position of the game and the moves played on it.
//
// TBoardPosition keeps the counts and carries out moves and take-backs
// ball by ball, showing every change at once through a TBoardView. The
// rules themselves (sowing, the tuz, captures, the end of the game) are
// those of sowing.h and game_result.h. It knows nothing of widgets; the
// board panel derives from it and supplies the real views, tests supply a
// recording one.
//
// A view operation that throws never leaves the position half-changed: a
// move is still completed in the position, a take-back is rolled back and
// reports false, and in both cases every view is then told the position
// again so that the screen agrees with it.
#pragma once

#include <cstdint>
#include <functional>

#include "board_view.h"
#include "game_state.h"
#include "move_record.h"

class TBoardPosition {
public:
    explicit TBoardPosition(TBoardView& view);
    virtual ~TBoardPosition() = default;
    TBoardPosition(const TBoardPosition&) = delete;
    TBoardPosition& operator=(const TBoardPosition&) = delete;

    int32_t CellCount[19] = {};  // by cell index 1..18
    int32_t BaseCount[3] = {};   // by player 1..2
    int32_t Tuz[3] = {};         // claimed cell number 1..8 in the opponent's row, 0 = none
    std::function<void(uint8_t)> OnGameEnd;  // result 1, 2 or 3; see CheckGameEnd
    bool Finished = false;                   // while set, MakeMove refuses every request

    // Nine balls in every cell, empty bases, no tuz; shown at once.
    void NewGame();
    // Sows the balls of `player`'s cell `number` and fills `record`.
    // A number outside 1..9 or a player other than 1 or 2 sows nothing.
    void DoMove(int32_t player, int32_t number, TMoveRecord& record);
    // DoMove, then the end-of-game test and OnGameEnd; nothing while Finished.
    void MakeMove(int32_t player, int32_t number, TMoveRecord& record);
    // Reverses the last move from its record. False, with nothing changed,
    // for a record this position cannot have come from or when a view
    // failed during the take-back.
    bool UndoMove(TMoveRecord record);
    // Takes over the counts and tuz of `source` and shows the whole position
    // at once, without pauses or flashes. Nothing while a move, a take-back
    // or a new game is being carried out.
    void CopyPosition(const TGameState& source);
    // The position as it stands, with `toMove` to move.
    TGameState State(int32_t toMove) const;
    // 0 the game goes on, 1 or 2 that player has won, 3 a draw.
    uint8_t CheckGameEnd() const;
    // How many of the player's nine cells hold a ball.
    int32_t CountNonEmptyPits(int32_t player) const;

    // True when `cell` (1..18) is its claimant's tuz.
    bool IsTuz(int32_t cell) const;
    // True while a move, a take-back or a new game is being carried out.
    bool Busy() const { return busy_; }

private:
    class ViewChannel;
    class ShownSowing;

    TPositionRef Counts() { return {CellCount, BaseCount, Tuz}; }
    void ShowSettled(int32_t player, int32_t last, int32_t captured, ViewChannel& show);
    bool IsUndoable(const TMoveRecord& record) const;
    bool TakeBack(const TMoveRecord& record, ViewChannel& show);
    bool HoldsValidPosition() const;
    void Load(const TGameState& source);
    void ShowWholePosition();

    TBoardView& view_;
    bool busy_ = false;
};
