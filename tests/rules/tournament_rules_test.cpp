// The two sets of rules: what each makes of an empty cell, where each ends
// the game and how the end is counted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <utility>

#include "game_replay.h"
#include "game_state.h"
#include "rules_kind.h"

namespace {

// A position of `rules` with `toMove` to move, the cells given by index
// and count, the rest empty, no tuz.
TGameState Composed(ERules rules, int32_t toMove,
                    std::initializer_list<std::pair<int32_t, int32_t>> cells, int32_t base1,
                    int32_t base2) {
    TGameState state;
    state.Rules = rules;
    state.ToMove = toMove;
    for (const auto& [cell, count] : cells) {
        state.Cells[cell] = count;
    }
    state.Bases[1] = base1;
    state.Bases[2] = base2;
    return state;
}

struct TEndCase {
    const char* Name;
    TGameState State;
    int32_t Result;
    int32_t Final1;
    int32_t Final2;
};

TEST(TournamentRules, EndOfTheGameAndItsCount) {
    constexpr ERules kProgram = ERules::Program;
    constexpr ERules kTournament = ERules::Tournament;
    const TEndCase cases[] = {
        // White to move without a ball: the program's rules play on (he
        // passes), the tournament rules end the game and give Black his row.
        {"ProgramPlayerWithoutBallPasses", Composed(kProgram, 1, {{12, 42}}, 80, 40), 0, 80, 40},
        {"TournamentPlayerWithoutBallEnds", Composed(kTournament, 1, {{12, 42}}, 80, 40), 2, 80,
         82},
        // The rows decide against the bases: Black's base is ahead, White's
        // row takes him past half.
        {"TournamentRowWinsAgainstTheBaseLead", Composed(kTournament, 2, {{3, 30}}, 60, 72), 1, 90,
         72},
        {"Tournament81To81Draws", Composed(kTournament, 1, {{15, 41}}, 81, 40), 3, 81, 81},
        {"TournamentBothBasesAt81Draw", Composed(kTournament, 2, {}, 81, 81), 3, 81, 81},
        // Only the side to move's row ends it: the other one may be empty.
        {"TournamentOpponentWithoutBallGoesOn", Composed(kTournament, 2, {{12, 42}}, 80, 40), 0, 80,
         40},
        // The program's draw at half with the other row empty is no end
        // while the side to move has balls ...
        {"ProgramHalfAndTheOtherRowEmptyDraws", Composed(kProgram, 2, {{12, 81}}, 0, 81), 3, 0, 81},
        {"TournamentHalfAndTheOtherRowEmptyGoesOn", Composed(kTournament, 2, {{12, 81}}, 0, 81), 0,
         0, 81},
        // ... and a loss when the empty row is the side to move's.
        {"TournamentHalfAndTheMoversRowEmptyLoses", Composed(kTournament, 1, {{12, 81}}, 0, 81), 2,
         0, 162},
        // More than half in a base wins by both, balls left or not.
        {"TournamentAboveHalfWins", Composed(kTournament, 1, {{1, 10}, {12, 10}}, 82, 60), 1, 82,
         60},
        {"ProgramAboveHalfWins", Composed(kProgram, 1, {{1, 10}, {12, 10}}, 82, 60), 1, 82, 60},
    };
    for (const TEndCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StateGameResult(c.State), c.Result);
        const TFinalScore score = FinalScore(c.State);
        EXPECT_EQ(score.Balls[1], c.Final1);
        EXPECT_EQ(score.Balls[2], c.Final2);
    }
}

TEST(TournamentRules, AnEmptyCellIsAPassOnlyByTheProgramsRules) {
    // White holds balls in cells 2 and 9 only.
    const TGameState program = Composed(ERules::Program, 1, {{2, 3}, {9, 1}, {12, 70}}, 44, 44);
    TGameState tournament = program;
    tournament.Rules = ERules::Tournament;
    struct TChoice {
        int32_t Number;
        bool ByProgram;
        bool ByTournament;
    };
    const TChoice choices[] = {
        {2, true, true},  {9, true, true},  {1, true, false},
        {5, true, false}, {0, true, false}, {10, true, false},
    };
    for (const TChoice& c : choices) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(IsLegalChoice(program, c.Number), c.ByProgram);
        EXPECT_EQ(IsLegalChoice(tournament, c.Number), c.ByTournament);
    }
    // What the program's rules make of an empty cell: only the turn changes.
    TGameState passed = program;
    const TStateMoveEffect effect = PlayStateMove(passed, 5);
    EXPECT_EQ(effect.Balls, 0);
    TGameState expected = program;
    expected.ToMove = 2;
    EXPECT_EQ(passed, expected);
}

TEST(TournamentRules, AReplayPlaysAndEndsByItsRules) {
    // White's lone ball goes over to Black; Black sows within his row, and
    // White is to move without a ball.
    const TGameState position = Composed(ERules::Program, 1, {{9, 1}, {12, 41}}, 80, 40);
    for (const ERules rules : {ERules::Program, ERules::Tournament}) {
        SCOPED_TRACE(RulesName(rules).data());
        TGameReplay replay(rules);
        EXPECT_EQ(replay.Position(), TGameState::Start(rules));
        replay.SetUpPosition(position);
        EXPECT_EQ(replay.Position().Rules, rules) << "a set-up position keeps the game's rules";
        replay.Play(9);
        replay.Play(1);
        EXPECT_EQ(replay.Position().Rules, rules);
        if (rules == ERules::Tournament) {
            EXPECT_EQ(replay.EndedAfter(), 2);
            EXPECT_EQ(replay.Result(), 2);  // 40 in his base and 42 in his row
        } else {
            EXPECT_EQ(replay.EndedAfter(), -1);
            EXPECT_EQ(replay.Result(), 0);
        }
    }
}

// Random games by the tournament rules: every one ends, never with a pass,
// and its count agrees with its result.
TEST(TournamentRules, RandomGamesEndAndCountEveryBall) {
    std::mt19937 random(20270104);
    int32_t endedWithoutBall = 0;
    for (int32_t game = 0; game < 300; ++game) {
        SCOPED_TRACE(game);
        TGameState state = TGameState::Start(ERules::Tournament);
        int32_t moves = 0;
        while (StateGameResult(state) == 0) {
            const std::vector<int32_t> cells = PlayableCells(state);
            ASSERT_FALSE(cells.empty()) << "a side without a ball must have ended the game";
            const int32_t cell = cells[random() % cells.size()];
            ASSERT_TRUE(IsLegalChoice(state, cell));
            PlayStateMove(state, cell);
            ASSERT_LT(++moves, 2000);
        }
        // Ended by a base past half, the rows are not counted; ended by a
        // side without a ball, every ball is.
        const bool withoutBall = NonEmptyCells(state, state.ToMove) == 0;
        const TFinalScore score = FinalScore(state);
        if (withoutBall) {
            ASSERT_EQ(score.Balls[1] + score.Balls[2], kTotalBalls);
            ++endedWithoutBall;
        } else {
            ASSERT_TRUE(state.Bases[1] > kHalfOfBalls || state.Bases[2] > kHalfOfBalls);
        }
        const int32_t expected = score.Balls[1] > kHalfOfBalls   ? 1
                                 : score.Balls[2] > kHalfOfBalls ? 2
                                                                 : 3;
        EXPECT_EQ(StateGameResult(state), expected);
    }
    EXPECT_GT(endedWithoutBall, 0) << "no game reached the tournament rules' own end";
}

TEST(TournamentRules, NamesReadInAnyCaseAndNothingElse) {
    EXPECT_EQ(RulesNamed("tournament"), ERules::Tournament);
    EXPECT_EQ(RulesNamed("Tournament"), ERules::Tournament);
    EXPECT_EQ(RulesNamed("PROGRAM"), ERules::Program);
    for (const char* word : {"", "tourney", "programs", "tournament ", "1"}) {
        EXPECT_FALSE(RulesNamed(word).has_value()) << word;
    }
    for (const ERules rules : {ERules::Program, ERules::Tournament}) {
        EXPECT_EQ(RulesNamed(RulesName(rules)), rules);
    }
}

}  // namespace
