// The master's move on a TGameState and the board's own move must leave the
// same position, capture the same balls and end in the same cell, and the
// end of the game must be judged alike.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board_position.h"
#include "game_state.h"
#include "tables.h"

namespace {

void LoadBoard(const TGameState& state, TBoardPosition& board) {
    std::copy(state.Cells, state.Cells + 19, board.CellCount);
    std::copy(state.Bases, state.Bases + 3, board.BaseCount);
    std::copy(state.Tuz, state.Tuz + 3, board.Tuz);
}

std::string Describe(const TGameState& state) {
    std::string text;
    for (int32_t cell = 1; cell <= 18; ++cell) {
        text += std::to_string(state.Cells[cell]) + " ";
    }
    return text + "| " + std::to_string(state.Bases[1]) + " " + std::to_string(state.Bases[2]) +
           " | tuz " + std::to_string(state.Tuz[1]) + " " + std::to_string(state.Tuz[2]) +
           " | to move " + std::to_string(state.ToMove);
}

// A sound position with heavy cells (several laps) and random tuz: the
// random games alone seldom reach moves of 37 balls and more.
TGameState RandomHeavyPosition(std::mt19937& random) {
    TGameState state;
    state.ToMove = 1 + static_cast<int32_t>(random() % 2);
    std::uniform_int_distribution<int32_t> number(0, 8);
    state.Tuz[1] = number(random);
    state.Tuz[2] = number(random);
    if (state.Tuz[2] == state.Tuz[1]) {
        state.Tuz[2] = 0;
    }
    int32_t left = 162;
    state.Bases[1] = static_cast<int32_t>(random() % 40);
    state.Bases[2] = static_cast<int32_t>(random() % 40);
    left -= state.Bases[1] + state.Bases[2];
    while (left > 0) {
        const int32_t cell = 1 + static_cast<int32_t>(random() % 18);
        const bool isTuz = (state.Tuz[1] != 0 && cell == state.Tuz[1] + 9) ||
                           (state.Tuz[2] != 0 && cell == state.Tuz[2]);
        if (isTuz) {
            continue;
        }
        const int32_t lump = std::min(left, 1 + static_cast<int32_t>(random() % 30));
        state.Cells[cell] += lump;
        left -= lump;
    }
    return state;
}

// Plays every move of the side to move on both and compares; returns the
// number of differences.
int32_t CompareMoves(const TGameState& state) {
    TSilentBoardView view;
    TBoardPosition board(view);
    int32_t differences = 0;
    for (int32_t number = 0; number <= 10; ++number) {
        LoadBoard(state, board);
        TMoveRecord record;
        board.DoMove(state.ToMove, number, record);
        TGameState mine = state;
        const TStateMoveEffect effect = PlayStateMove(mine, number);
        const TGameState theirs = board.State(OtherPlayer[state.ToMove]);
        if (mine != theirs || effect.Captured != record.Captured ||
            effect.LastCell != record.LastCell || effect.Balls != record.Balls ||
            (IsCellNumber(number) && CaptureOf(state, number) != record.Captured) ||
            StateGameResult(mine) != board.CheckGameEnd()) {
            ADD_FAILURE() << "cell " << number << " from " << Describe(state) << "\n  gives "
                          << Describe(mine) << "\n  board " << Describe(theirs);
            ++differences;
        }
    }
    return differences;
}

TEST(StateMoveTest, AgreesWithTheBoardInRandomGames) {
    std::mt19937 random(12);
    int32_t positions = 0;
    for (int32_t game = 0; game < 300 && !HasFailure(); ++game) {
        TGameState state = TGameState::Start();
        for (int32_t ply = 0; ply < 200 && StateGameResult(state) == 0; ++ply) {
            ASSERT_EQ(CompareMoves(state), 0);
            ++positions;
            PlayStateMove(state, 1 + static_cast<int32_t>(random() % 9));
        }
    }
    EXPECT_GT(positions, 10000);
}

TEST(StateMoveTest, AgreesWithTheBoardOnLongMoves) {
    std::mt19937 random(34);
    for (int32_t i = 0; i < 3000; ++i) {
        ASSERT_EQ(CompareMoves(RandomHeavyPosition(random)), 0);
    }
}

TEST(StateMoveTest, GameEndsAsTheBoardJudgesThem) {
    struct TCase {
        int32_t Base1, Base2;
        bool Row1Empty, Row2Empty;
        int32_t Result;
    };
    const TCase cases[] = {
        {82, 0, false, false, 1}, {0, 82, false, false, 2},  {81, 81, true, true, 3},
        {81, 0, false, true, 3},  {81, 0, true, false, 0},   {0, 81, true, false, 3},
        {80, 0, true, true, 0},   {81, 30, false, false, 0},
    };
    for (const TCase& c : cases) {
        TGameState state;
        state.Bases[1] = c.Base1;
        state.Bases[2] = c.Base2;
        state.Cells[5] = c.Row1Empty ? 0 : 1;
        state.Cells[14] = c.Row2Empty ? 0 : 1;
        EXPECT_EQ(StateGameResult(state), c.Result) << c.Base1 << " " << c.Base2;
    }
}

}  // namespace
