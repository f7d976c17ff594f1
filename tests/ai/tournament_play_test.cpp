// The searches by the tournament rules: the master sees their end, the
// levels keep to the legal cells, and the analysis judges a game that
// ends by them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "analysis.h"
#include "game_replay.h"
#include "level_choice.h"
#include "master.h"
#include "master_eval.h"
#include "search_limits.h"

namespace {

// Black to move, White's row empty: Black's cells from 1 on hold `black`,
// White's base holds `whiteBase` and Black's the rest.
TGameState EmptyWhiteRow(ERules rules, int32_t whiteBase, std::initializer_list<int32_t> black) {
    TGameState state;
    state.Rules = rules;
    state.ToMove = 2;
    int32_t number = 1;
    int32_t onBoard = 0;
    for (const int32_t count : black) {
        state.Cells[PlayerPit[2][number++]] = count;
        onBoard += count;
    }
    state.Bases[1] = whiteBase;
    state.Bases[2] = kTotalBalls - whiteBase - onBoard;
    return state;
}

struct TEndingCase {
    const char* Name;
    TGameState State;
    int32_t Score;       // the master's, from Black's side
    bool OnlyKeepsRows;  // every move that wins leaves White's row empty
};

TEST(TournamentPlay, TheMasterSeesTheEndByTheRows) {
    // 9+8+7+6+5+4+2 = 41 balls, none of which leaves Black's row.
    const std::initializer_list<int32_t> kept = {9, 8, 7, 6, 5, 4, 2};
    // The same with 3 balls in cell 9 instead of 2 in cell 7 and 1 of
    // cell 6: that move gives White two balls and the game goes on.
    const std::initializer_list<int32_t> withFeeder = {9, 8, 7, 6, 5, 3, 0, 0, 3};
    const TEndingCase cases[] = {
        // 41 + 41 = 82 for Black as soon as White is to move without a ball.
        {"WinByTheRow", EmptyWhiteRow(ERules::Tournament, 80, kept), TMaster::kMateScore - 1, true},
        {"WinAvoidingTheFeedingMove", EmptyWhiteRow(ERules::Tournament, 80, withFeeder),
         TMaster::kMateScore - 1, true},
        // 81 : 40 + 41: a draw whatever Black sows.
        {"DrawAt81Each", EmptyWhiteRow(ERules::Tournament, 81, kept), 0, false},
    };
    for (const TEndingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMaster master(1);
        const int32_t move = master.ChooseMove(c.State, {}, DepthOnlyWithoutTraps(4));
        EXPECT_EQ(master.LastInfo().Score, c.Score);
        ASSERT_TRUE(IsLegalChoice(c.State, move));
        TGameState after = c.State;
        PlayStateMove(after, move);
        if (c.OnlyKeepsRows) {
            EXPECT_EQ(NonEmptyCells(after, 1), 0) << "move " << move;
        }
        // By the program's rules White would pass: nothing is decided yet.
        TGameState byProgram = c.State;
        byProgram.Rules = ERules::Program;
        master.ChooseMove(byProgram, {}, DepthOnlyWithoutTraps(4));
        EXPECT_LT(std::abs(master.LastInfo().Score), kWinThreshold);
    }
}

TEST(TournamentPlay, TheLevelsChooseTheirCellAmongTheLegalOnes) {
    std::mt19937 random(32);
    for (int32_t game = 0; game < 3; ++game) {
        TGameState state = TGameState::Start(ERules::Tournament);
        while (StateGameResult(state) == 0) {
            TGameState byProgram = state;
            byProgram.Rules = ERules::Program;
            for (const int32_t level : {1, 3, 5}) {
                const int32_t cell = ChooseAtLevel(state, level).Cell;
                ASSERT_TRUE(IsLegalChoice(state, cell)) << "level " << level;
                // The look-ahead itself is the same by either rules.
                ASSERT_EQ(cell, ChooseAtLevel(byProgram, level).Cell);
            }
            const std::vector<int32_t> cells = PlayableCells(state);
            PlayStateMove(state, cells[random() % cells.size()]);
        }
    }
}

// A random game by the tournament rules that ends with the side to move
// without a ball and the other player ahead only once the rows are
// counted: by the bases alone the loser leads.
std::vector<TMoveRecord> GameWonByTheRows(int32_t& winner) {
    for (uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        TGameReplay replay(ERules::Tournament);
        while (replay.Result() == 0) {
            const std::vector<int32_t> cells = PlayableCells(replay.Position());
            replay.Play(cells[random() % cells.size()]);
        }
        const TGameState& end = replay.Position();
        winner = replay.Result();
        if (NonEmptyCells(end, end.ToMove) == 0 && winner != 3 &&
            end.Bases[winner] < end.Bases[OtherPlayer[winner]]) {
            return replay.Records();
        }
    }
}

TEST(TournamentPlay, TheAnalysisJudgesTheEndByTheRows) {
    int32_t winner = 0;
    const std::vector<TMoveRecord> moves = GameWonByTheRows(winner);
    TAnalysisLimits limits;
    limits.Depth = 2;
    limits.Threads = 2;
    limits.Rules = ERules::Tournament;
    const std::optional<TGameAnalysis> tournament = AnalyseGame(moves, limits);
    ASSERT_TRUE(tournament.has_value());
    ASSERT_EQ(tournament->Moves.size(), moves.size());
    // The last move ended the game: its score is the finished game's own.
    const int32_t ended =
        moves.back().Player == winner ? TMaster::kMateScore : -TMaster::kMateScore;
    EXPECT_EQ(tournament->Moves.back().After, ended);
    // By the program's rules the same moves leave a game that goes on,
    // the loser passing.
    limits.Rules = ERules::Program;
    const std::optional<TGameAnalysis> program = AnalyseGame(moves, limits);
    ASSERT_TRUE(program.has_value());
    EXPECT_NE(program->Moves.back().After, ended);
}

}  // namespace
