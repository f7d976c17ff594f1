// A position of the game without any display, with the side to move: the
// position every reader of games replays, the master searches and the
// engine program is told, and the moves played on it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game_result.h"
#include "move_record.h"
#include "rules_kind.h"
#include "sowing.h"
#include "tables.h"

struct TGameState {
    int32_t Cells[kBoardCells + 1] = {};  // by cell index 1..18; [0] unused
    int32_t Bases[3] = {};                // by player 1..2; [0] unused
    int32_t Tuz[3] = {};  // by player: claimed cell number in the opponent's row, 0 = none
    int32_t ToMove = 1;   // 1 or 2
    // The rules the game is played by: they decide the pass and the end,
    // so every search and every reader of the position judges by them.
    ERules Rules = ERules::Program;

    // Nine balls in every cell, empty bases, no tuz, player 1 to move.
    static TGameState Start(ERules rules = ERules::Program);

    TPositionRef Counts() { return {Cells, Bases, Tuz}; }

    bool operator==(const TGameState& other) const {
        return std::equal(Cells, Cells + kBoardCells + 1, other.Cells) &&
               std::equal(Bases, Bases + 3, other.Bases) && std::equal(Tuz, Tuz + 3, other.Tuz) &&
               ToMove == other.ToMove && Rules == other.Rules;
    }
    bool operator!=(const TGameState& other) const { return !(*this == other); }
};

// What a move did, beyond the position it left.
struct TStateMoveEffect {
    int32_t Balls = 0;     // lifted from the start cell; 0 for a pass
    int32_t Captured = 0;  // taken into the mover's base: an even count, 3 for a claim
    int32_t LastCell = 0;  // cell index 1..18 of the last ball, 0 for a pass
};

// Sows the side to move's cell number `number` (1..9) and hands the turn to
// the other player. An empty cell, or a number outside 1..9, is a pass:
// only the turn changes. The state must be sound (every tuz cell empty).
// It plays whatever it is given; whether the rules allow the move is
// IsLegalChoice's to say.
TStateMoveEffect PlayStateMove(TGameState& state, int32_t number);

// `player`'s cell `number` played from `state`, whoever was to move there,
// described as the board describes its moves.
TMoveRecord PlayMove(TGameState& state, int32_t player, int32_t number);

// 0 while the game goes on, 1 or 2 for the winner, 3 for a draw, by the
// state's rules.
inline int32_t StateGameResult(const TGameState& state) {
    if (state.Rules == ERules::Tournament) {
        return TournamentGameResult(state.Cells, state.Bases, state.ToMove);
    }
    return GameResult(state.Cells, state.Bases);
}

// Each player's balls when the game is counted, by player 1..2 ([0]
// unused): his base, and at the tournament rules' end (the side to move
// without a ball) the balls of his row too.
struct TFinalScore {
    int32_t Balls[3] = {};
};
TFinalScore FinalScore(const TGameState& state);

// Whether the rules let the side to move choose `number` while the game
// goes on. By the program's rules every choice is allowed, an empty cell
// and a number outside 1..9 being a pass; by the tournament rules only a
// cell of his that holds balls.
bool IsLegalChoice(const TGameState& state, int32_t number);

// How many of `player`'s nine cells hold a ball.
inline int32_t NonEmptyCells(const TGameState& state, int32_t player) {
    return NonEmptyCells(state.Cells, player);
}

// The cells the side to move may sow: the numbers of those in his row
// that hold a ball, lowest first. None at all: by the program's rules he
// passes, by the tournament rules the game is over.
std::vector<int32_t> PlayableCells(const TGameState& state);

// The balls the side to move's cell `number` would take into his base (a
// capture or a tuz claim), worked out without sowing: the count of the
// last cell follows from the number of balls alone. Inline: the master's
// search asks it at almost every node.
inline int32_t CaptureOf(const TGameState& state, int32_t number) {
    const int32_t mover = state.ToMove;
    const int32_t start = PlayerPit[mover][number];
    const int32_t balls = state.Cells[start];
    if (balls <= 0) {
        return 0;
    }
    const int32_t last = LandingCell(start, balls);
    if (PitOwner[last] == mover) {
        return 0;  // also every move that comes back to its start cell
    }
    // Every whole lap leaves one ball in every cell, and the last ball is
    // the last cell's one more. Most cells hold less than a lap, and then
    // no division is needed.
    const int32_t travelling = TravellingBalls(balls);
    const int32_t laps = travelling < kBoardCells ? 0 : travelling / kBoardCells;
    const int32_t count = IsTuzCell(last, state.Tuz) ? 0 : state.Cells[last] + laps + 1;
    switch (EndingOf(mover, last, count, state.Tuz)) {
        case EEnding::Capture:
        case EEnding::Claim:
            return count;
        case EEnding::OwnRow:
        case EEnding::Nothing:
            break;
    }
    return 0;
}
