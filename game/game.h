// The game: the moves filed and the position they lead to, whose turn it
// is, whether the game has begun or ended, the way of play and the level,
// the moves that can be played again, the position under review, and the
// tags of a game opened from a file.
//
// Plain C++: the window shows the game and animates its moves, and asks
// the game whether a click is a move; a listener hears of every change.
// The board's animation follows the game, never the other way round: a
// move is filed here the moment it is decided, before it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "game_listener.h"
#include "game_record.h"
#include "game_replay.h"
#include "level.h"
#include "move_record.h"
#include "opened_result.h"
#include "rules_kind.h"
#include "time_control.h"

class TGame {
public:
    TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void SetListener(TGameListener* listener) { listener_ = listener; }

    // The filed moves: entries 1 .. MoveTop() - 1 of History(); entry 0 is
    // never used. The array starts with 200 entries and, once a move is
    // filed at 200 or beyond, keeps 203 entries past the next free one.
    const std::vector<TMoveRecord>& History() const { return history_; }
    // The entry at which the next move is filed: one more than the moves.
    int32_t MoveTop() const { return static_cast<int32_t>(replay_.Moves()) + 1; }
    int32_t Moves() const { return replay_.Moves(); }
    // The filed moves alone, in the order played.
    std::vector<TMoveRecord> FiledMoves() const {
        return {history_.begin() + 1, history_.begin() + MoveTop()};
    }
    // The player to move, under its old name.
    int32_t CurPlayer() const { return PlayerToMove(); }
    // A click of this game has got past the end and row tests.
    bool GameStarted() const { return started_; }
    // The result has been announced: no move is made until a new game.
    bool Finished() const { return finished_; }
    bool PlayComputer() const { return playComputer_; }
    ELevel Level() const { return level_; }

    // The player to move: the other player than the mover of the last
    // filed move, also after a take-back, which gives the turn back with
    // the move. Before the first move player 1 against the computer, and 0
    // between two people, when either may begin.
    int32_t PlayerToMove() const;

    // The position after the filed moves, and after the first `moves` of
    // them (0 is the start), with the next mover to move.
    const TGameState& Position() const { return replay_.Position(); }
    const TGameState& PositionAfter(int32_t moves) const { return replay_.PositionAfter(moves); }
    // The number of moves after which the rules ended the game, -1 while
    // they have not. A game opened from a file may go on after it.
    int32_t EndedAfter() const { return replay_.EndedAfter(); }
    // The positions before each filed move, oldest first, each with the
    // mover of that move to move: a position met again counts as a draw to
    // the master.
    std::vector<TGameState> EarlierPositions() const;

    // A person's click of this game has got past the end and row tests:
    // the new-game command asks from now on.
    void MarkStarted();
    // Files `player`'s move from cell `number` (an empty cell or 0 is a
    // pass) and passes the turn; the game ends when the rules say so.
    // Returns the filed move.
    const TMoveRecord& Play(int32_t player, int32_t number);
    // Takes the last filed move back: it can be played again with Redo.
    // The turn goes back with it, the start of the game does not; a game
    // that the move ended is open again. False when nothing is filed.
    bool TakeBack();
    // The move that Redo would play, the next of those taken back.
    std::optional<TMoveRecord> NextRedo() const;
    const std::vector<TMoveRecord>& RedoMoves() const { return redo_; }
    // Plays the next move taken back again; a finished game stays finished.
    std::optional<TMoveRecord> Redo();
    // The start position, nothing filed; the way of play, the level, the
    // rules and the time control stay.
    void NewGame();

    // The rules the game is played by, and those of the next new game.
    ERules Rules() const { return replay_.Rules(); }
    void SetRules(ERules rules);
    // The time control of this game (no clock by default), the clocks as
    // they stood after each filed move (entry 0 at the start), and the
    // next new game's control.
    const TTimeControl& TimeControl() const { return control_; }
    void SetTimeControl(const TTimeControl& control);
    const TClockState& ClockAfter(int32_t moves) const {
        return clocks_[static_cast<std::size_t>(moves)];
    }
    const TClockState& ClockNow() const { return clocks_.back(); }
    // The clocks after the last filed move, as the clock took the move.
    void SetClockAfterLastMove(const TClockState& state);
    // An opened or kept game's control, and the time each player had left
    // after each filed move (-1 where the record says none).
    void LoadClocks(const TTimeControl& control, const std::vector<int64_t>& leftAfter);
    // `flagged`'s time is up: the game is over with `result` (1 or 2 the
    // winner, 3 a draw), though the rules have not ended it.
    void EndOnTime(int32_t flagged, int32_t result);
    // The players ended the game by their word, a resignation or a draw
    // agreed: over with `result` (1 or 2 the winner, 3 a draw), though
    // neither the rules nor a clock ended it.
    void EndByWord(int32_t result) { EndOnTime(0, result); }
    // The player whose flag fell, 0 when none has.
    int32_t LostOnTime() const { return lostOnTime_; }
    // The result: by the rules, or on time; 0 while the game goes on.
    int32_t Result() const;

    void SetPlayComputer(bool playComputer);
    void SetLevel(ELevel level);

    // Review: the position after `moves` filed moves is shown; -1 while the
    // game as it stands is shown. A review never changes the game.
    int32_t Reviewed() const { return reviewed_; }
    void Review(int32_t moves);
    void ReturnToLive() { Review(-1); }
    // Drops the moves after the reviewed position and plays on from it.
    void PlayOnFromReview();

    // Replaces the game with `moves`, played from the start by their own
    // movers; `finished` as the result was announced. The next mover is
    // the other player than the last one, and the game counts as begun
    // when it has a move.
    void Load(const std::vector<TMoveRecord>& moves, bool finished, ERules rules = ERules::Program);
    // Sets the start of a game restored as it was kept.
    void RestoreStarted(bool started);
    // Puts a composed position in place of the one the game stands at, and
    // whether it is finished; the filed moves stay. For positions that play
    // seldom reaches: no command makes one, and the game's record still
    // holds only its moves.
    void SetUpPosition(const TGameState& position, bool finished);

    // The tags of a game opened from a file, this program's own left out:
    // they are written again when the game is saved.
    const std::vector<TRecordTag>& OpenedTags() const { return openedTags_; }
    void SetOpenedTags(std::vector<TRecordTag> tags);
    // The result and the comment after it that an opened game came with,
    // written again while its moves are the ones opened.
    const TOpenedResult& OpenedResult() const { return openedResult_; }
    void SetOpenedResult(TOpenedResult result) { openedResult_ = std::move(result); }

private:
    void File(const TMoveRecord& record);
    void ClearExtras();
    void NotifyMoves(int32_t first);
    void NotifyState();

    void ResetClocks();

    TGameReplay replay_;
    ERules nextRules_ = ERules::Program;
    TTimeControl control_;
    std::vector<TClockState> clocks_;  // one more than the filed moves
    int32_t lostOnTime_ = 0;
    int32_t timeResult_ = 0;
    std::vector<TMoveRecord> history_;
    std::vector<TMoveRecord> redo_;  // taken back, the next to play again last
    std::vector<TRecordTag> openedTags_;
    TOpenedResult openedResult_;
    bool started_ = false;
    bool finished_ = false;
    bool playComputer_ = true;
    ELevel level_ = ELevel::Beginner;
    int32_t reviewed_ = -1;
    TGameListener* listener_ = nullptr;
};
