// A game's moves played again from the start on a position nobody sees:
// the positions of the game, the record of every move, whose turn it is
// and where the rules end the game. Every reader of games replays with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game_state.h"
#include "move_record.h"

class TGameReplay {
public:
    // The start position, player 1 to move, played by `rules`.
    explicit TGameReplay(ERules rules = ERules::Program);

    // Plays `player`'s cell `number` (an empty cell, or a number outside
    // 1..9, is a pass) and returns what the move did. Moves after the end
    // of the game are played like any other; EndedAfter() keeps where the
    // rules ended it.
    const TMoveRecord& Play(int32_t player, int32_t number);
    // The side to move plays `number`.
    const TMoveRecord& Play(int32_t number) { return Play(Mover(), number); }
    // Plays each of `moves` by its own mover.
    void PlayFiled(const std::vector<TMoveRecord>& moves);

    // Takes the last move back; nothing when there is none.
    void TakeBack();
    // Puts `position` in place of the position now, the moves kept: a
    // composed position that the moves did not lead to, for positions that
    // play seldom reaches. The next moves are played from it, by the
    // replay's rules whatever `position` names.
    void SetUpPosition(const TGameState& position);

    // The rules every position of the replay is played and judged by.
    ERules Rules() const { return positions_.front().Rules; }

    int32_t Moves() const { return static_cast<int32_t>(records_.size()); }
    const std::vector<TMoveRecord>& Records() const { return records_; }
    // The position now, with the side to move: the other player than the
    // last mover, player 1 at the start.
    const TGameState& Position() const { return positions_.back(); }
    // The position after the first `moves` moves; 0 is the start.
    const TGameState& PositionAfter(int32_t moves) const {
        return positions_[static_cast<std::size_t>(moves)];
    }
    int32_t Mover() const { return Position().ToMove; }

    // 0 while the game goes on, else the rules' result of the position now
    // (1 or 2 the winner, 3 a draw); its count is FinalScore(Position()).
    int32_t Result() const { return StateGameResult(Position()); }
    // The number of moves after which the rules ended the game: the first
    // position with a result. -1 while they have not.
    int32_t EndedAfter() const { return endedAfter_; }

private:
    std::vector<TGameState> positions_;  // one more than the moves
    std::vector<TMoveRecord> records_;
    int32_t endedAfter_ = -1;
};
