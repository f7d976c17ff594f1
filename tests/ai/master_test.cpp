// The master: exact values at a fixed depth, forced wins and losses, and a
// legal move whatever the limits.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <future>
#include <random>
#include <thread>
#include <vector>

#include "game_state.h"
#include "master.h"
#include "master_eval.h"
#include "natural_move.h"
#include "tables.h"

namespace {

constexpr int32_t kWin = TMaster::kMateScore;

// A plain minimax of the same rules as the master's search: every move,
// no table, no ordering, no pruning; a position met again on the path is a
// draw and a player without a ball passes.
int32_t Minimax(const TGameState& state, int32_t depth, int32_t ply, const TEvalWeights& weights,
                std::vector<TGameState>& path) {
    for (const TGameState& earlier : path) {
        if (ply > 0 && earlier == state) {
            return 0;
        }
    }
    int64_t nodes = 0;
    if (depth == 0) {
        return HorizonValue(state, weights, ply, -kWin - 1, kWin + 1, nodes);
    }
    path.push_back(state);
    int32_t best = -kWin - 1;
    if (NonEmptyCells(state, state.ToMove) == 0) {
        TGameState next = state;
        next.ToMove = 3 - state.ToMove;
        best = -Minimax(next, depth - 1, ply + 1, weights, path);
    }
    for (int32_t number = 1; number <= 9; ++number) {
        const int32_t start = state.ToMove == 1 ? number : number + 9;
        if (state.Cells[start] == 0) {
            continue;
        }
        TGameState next = state;
        PlayStateMove(next, number);
        const int32_t result = StateGameResult(next);
        const int32_t score = result != 0 ? DecidedScore(result, state.ToMove, ply + 1)
                                          : -Minimax(next, depth - 1, ply + 1, weights, path);
        best = std::max(best, score);
    }
    path.pop_back();
    return best;
}

// The value of playing `number` from `state`, by the plain minimax.
int32_t MoveValue(const TGameState& state, int32_t number, int32_t depth,
                  const TEvalWeights& weights) {
    TGameState next = state;
    PlayStateMove(next, number);
    const int32_t result = StateGameResult(next);
    if (result != 0) {
        return DecidedScore(result, state.ToMove, 1);
    }
    std::vector<TGameState> path{state};
    return -Minimax(next, depth - 1, 1, weights, path);
}

bool IsLegal(const TGameState& state, int32_t number) {
    const int32_t start = state.ToMove == 1 ? number : number + 9;
    return number >= 1 && number <= 9 && state.Cells[start] > 0;
}

TMasterLimits DepthOnly(int32_t depth) {
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = depth;
    return limits;
}

// Positions of play: random games from the start, a few every game.
std::vector<TGameState> PositionsOfPlay(int32_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<TGameState> positions;
    while (static_cast<int32_t>(positions.size()) < count) {
        TGameState state = TGameState::Start();
        const int32_t plies = static_cast<int32_t>(random() % 120);
        for (int32_t ply = 0; ply < plies && StateGameResult(state) == 0; ++ply) {
            PlayStateMove(state, 1 + static_cast<int32_t>(random() % 9));
        }
        if (StateGameResult(state) == 0 && NonEmptyCells(state, state.ToMove) > 0) {
            positions.push_back(state);
        }
    }
    return positions;
}

class MasterTest : public ::testing::Test {
protected:
};

TEST_F(MasterTest, FixedDepthGivesThePlainMinimaxValue) {
    TEvalWeights baseOnly;
    baseOnly.HeldTuz = 0;
    baseOnly.NonEmptyCell = 0;
    baseOnly.OddCell = 0;
    TEvalWeights withCaptures = TMaster().Weights();
    withCaptures.QuiescencePlies = 3;
    struct TCase {
        TEvalWeights Weights;
        int32_t Depth;
        int32_t Positions;
    };
    const TCase cases[] = {{baseOnly, 1, 600},          {baseOnly, 2, 600},
                           {baseOnly, 3, 600},          {baseOnly, 4, 150},
                           {withCaptures, 3, 300},      {TMaster().Weights(), 4, 150},
                           {TMaster().Weights(), 5, 20}};
    uint32_t seed = 1;
    for (const TCase& c : cases) {
        TMaster master(1);
        master.SetWeights(c.Weights);
        for (const TGameState& state : PositionsOfPlay(c.Positions, seed++)) {
            TMasterLimits limits = DepthOnly(c.Depth);
            limits.ExactFixedDepth = true;
            limits.SetTraps = false;
            const int32_t move = master.ChooseMove(state, {}, limits);
            std::vector<TGameState> path;
            const int32_t expected = Minimax(state, c.Depth, 0, c.Weights, path);
            ASSERT_EQ(master.LastInfo().Score, expected) << "depth " << c.Depth;
            ASSERT_TRUE(IsLegal(state, move));
            ASSERT_EQ(MoveValue(state, move, c.Depth, c.Weights), expected)
                << "depth " << c.Depth << " move " << move;
        }
    }
}

// Positions near the end of random games by the tournament rules, where
// the search meets their end (a side to move without a ball) within a few
// half-moves: the last `last` positions before each game's end.
std::vector<TGameState> TournamentEndings(int32_t games, int32_t last, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<TGameState> positions;
    for (int32_t game = 0; game < games; ++game) {
        std::vector<TGameState> played{TGameState::Start(ERules::Tournament)};
        while (StateGameResult(played.back()) == 0) {
            const std::vector<int32_t> cells = PlayableCells(played.back());
            TGameState next = played.back();
            PlayStateMove(next, cells[random() % cells.size()]);
            played.push_back(next);
        }
        const std::size_t from = played.size() > static_cast<std::size_t>(last) + 1
                                     ? played.size() - static_cast<std::size_t>(last) - 1
                                     : 0;
        positions.insert(positions.end(), played.begin() + static_cast<std::ptrdiff_t>(from),
                         played.end() - 1);
    }
    return positions;
}

// By the tournament rules the master's search and the plain minimax, which
// knows no rules but the position's end test, agree where the end is near,
// also when the table has just searched the same counts by the program's.
TEST_F(MasterTest, ByTheTournamentRulesFixedDepthGivesThePlainMinimaxValue) {
    const TEvalWeights weights = TMaster().Weights();
    TMaster master(1);
    int32_t decided = 0;
    for (const int32_t depth : {1, 3, 5}) {
        for (const TGameState& state : TournamentEndings(40, 6, static_cast<uint32_t>(depth))) {
            TMasterLimits limits = DepthOnly(depth);
            limits.ExactFixedDepth = true;
            limits.SetTraps = false;
            // The same counts by the program's rules first, on the same
            // table: nothing it stores may answer for the tournament rules.
            TGameState byProgram = state;
            byProgram.Rules = ERules::Program;
            master.ChooseMove(byProgram, {}, limits);
            const int32_t move = master.ChooseMove(state, {}, limits);
            std::vector<TGameState> path;
            const int32_t expected = Minimax(state, depth, 0, weights, path);
            ASSERT_EQ(master.LastInfo().Score, expected) << "depth " << depth;
            ASSERT_TRUE(IsLegal(state, move));
            decided += std::abs(expected) > kWinThreshold ? 1 : 0;
        }
    }
    EXPECT_GT(decided, 0) << "no position saw the end of the game";
}

// Two threads share one table without a lock; a torn or wrongly kept entry
// would show as a value the plain minimax does not give.
TEST_F(MasterTest, TwoThreadsSharingTheTableGiveThePlainMinimaxValue) {
    const TEvalWeights weights = TMaster().Weights();
    TMaster master(1);
    for (const int32_t depth : {3, 4}) {
        for (const TGameState& state : PositionsOfPlay(60, 300 + depth)) {
            TMasterLimits limits = DepthOnly(depth);
            limits.ExactFixedDepth = true;
            limits.SetTraps = false;
            limits.Threads = 2;
            const int32_t move = master.ChooseMove(state, {}, limits);
            std::vector<TGameState> path;
            const int32_t expected = Minimax(state, depth, 0, weights, path);
            ASSERT_EQ(master.LastInfo().Score, expected) << "depth " << depth;
            ASSERT_EQ(MoveValue(state, move, depth, weights), expected) << "depth " << depth;
        }
    }
}

// With MultiPv the best moves each get their exact value, best first, and
// no move left out is worth more than the last of them; each line of play
// is a line of moves the rules allow.
TEST_F(MasterTest, MultiPvGivesTheBestMovesTheirExactValues) {
    const TEvalWeights weights = TMaster().Weights();
    TMaster master(1);
    for (const int32_t depth : {2, 3, 4}) {
        for (const TGameState& state : PositionsOfPlay(80, 500 + depth)) {
            TMasterLimits limits = DepthOnly(depth);
            limits.ExactFixedDepth = true;
            limits.SetTraps = false;
            limits.MultiPv = 3;
            master.ChooseMove(state, {}, limits);
            const std::vector<TRootLine>& lines = master.LastInfo().Lines;
            // A decided game found sooner ends the search at that depth.
            const int32_t searched = master.LastInfo().Depth;
            ASSERT_TRUE(searched == depth || std::abs(lines[0].Score) > kWinThreshold);
            int32_t legal = 0;
            for (int32_t number = 1; number <= 9; ++number) {
                legal += IsLegal(state, number) ? 1 : 0;
            }
            ASSERT_EQ(lines.size(), static_cast<size_t>(std::min(legal, 3)));
            ASSERT_EQ(lines[0].Score, master.LastInfo().Score);
            ASSERT_EQ(lines[0].Move, master.LastInfo().BestMove);
            for (size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(lines[i].Score, MoveValue(state, lines[i].Move, searched, weights))
                    << "depth " << searched << " line " << i;
                ASSERT_TRUE(i == 0 || lines[i].Score <= lines[i - 1].Score);
                TGameState played = state;
                ASSERT_FALSE(lines[i].Pv.empty());
                ASSERT_EQ(lines[i].Pv[0], lines[i].Move);
                for (const int32_t cell : lines[i].Pv) {
                    ASSERT_TRUE(IsLegal(played, cell));
                    PlayStateMove(played, cell);
                }
            }
            for (int32_t number = 1; number <= 9; ++number) {
                const bool listed =
                    std::any_of(lines.begin(), lines.end(),
                                [&](const TRootLine& line) { return line.Move == number; });
                if (IsLegal(state, number) && !listed) {
                    ASSERT_LE(MoveValue(state, number, searched, weights), lines.back().Score);
                }
            }
        }
    }
}

// Every term is a difference between the two sides: seen from the other
// side, a position is worth exactly the opposite.
TEST_F(MasterTest, EvaluationIsAntisymmetric) {
    TEvalWeights weights = TMaster().Weights();
    weights.RowBall = 10;
    weights.TuzOnBoard = 700;
    weights.OddCell = 30;
    weights.Threat = 40;
    for (const TGameState& state : PositionsOfPlay(300, 77)) {
        TGameState turned = state;
        turned.ToMove = 3 - state.ToMove;
        ASSERT_EQ(Evaluate(turned, weights), -Evaluate(state, weights));
    }
    TGameState state = TGameState::Start();
    state.Cells[1] = 11;  // the lower row four balls ahead
    state.Cells[10] = 7;
    TEvalWeights rowOnly{};
    rowOnly.Base = 0;
    rowOnly.HeldTuz = 0;
    rowOnly.NonEmptyCell = 0;
    rowOnly.OddCell = 0;
    rowOnly.RowBall = 10;
    EXPECT_EQ(Evaluate(state, rowOnly), 40);
}

// The tuner fits weights to the counts of EvalFeatures: they must be what
// Evaluate weighs, term by term, or the fitted weights mean something else.
TEST_F(MasterTest, EvaluationWeighsTheTunersCounts) {
    std::mt19937 random(12);
    for (const TGameState& state : PositionsOfPlay(300, 78)) {
        TEvalWeights weights;
        weights.Base = static_cast<int32_t>(random() % 200);
        weights.HeldTuz = static_cast<int32_t>(random() % 2000) - 500;
        weights.TuzOnBoard = static_cast<int32_t>(random() % 2000) - 500;
        weights.NonEmptyCell = static_cast<int32_t>(random() % 100) - 20;
        weights.RowBall = static_cast<int32_t>(random() % 40) - 10;
        weights.OddCell = static_cast<int32_t>(random() % 100) - 50;
        weights.Threat = static_cast<int32_t>(random() % 100) - 20;
        const TEvalFeatures f = EvalFeatures(state);
        const int32_t weighed = weights.Base * f.Base + weights.HeldTuz * f.HeldTuz +
                                weights.TuzOnBoard * f.TuzOnBoard / kTotalBalls +
                                weights.NonEmptyCell * f.NonEmptyCell +
                                weights.RowBall * f.RowBall + weights.OddCell * f.OddCell +
                                weights.Threat * f.Threat;
        ASSERT_EQ(Evaluate(state, weights), weighed);
    }
    // The lower player to move with a tuz, 12 balls of base lead, 100 balls
    // on the board; cells 1 (odd), 2 (even) against the upper 1 (odd).
    TGameState state;
    state.Cells[1] = 9;
    state.Cells[2] = 4;
    state.Cells[10] = 87;
    state.Bases[1] = 37;
    state.Bases[2] = 25;
    state.Tuz[1] = 3;
    const TEvalFeatures f = EvalFeatures(state);
    EXPECT_EQ(f.Base, 12);
    EXPECT_EQ(f.HeldTuz, 1);
    EXPECT_EQ(f.TuzOnBoard, 100);
    EXPECT_EQ(f.NonEmptyCell, 1);
    EXPECT_EQ(f.RowBall, 13 - 87);
    EXPECT_EQ(f.OddCell, 0);
}

TGameState Position(std::initializer_list<int32_t> lower, std::initializer_list<int32_t> upper,
                    int32_t base1, int32_t base2, int32_t toMove, int32_t tuz1 = 0,
                    int32_t tuz2 = 0) {
    TGameState state;
    std::copy(lower.begin(), lower.end(), state.Cells + 1);
    std::copy(upper.begin(), upper.end(), state.Cells + 10);
    state.Bases[1] = base1;
    state.Bases[2] = base2;
    state.ToMove = toMove;
    state.Tuz[1] = tuz1;
    state.Tuz[2] = tuz2;
    return state;
}

int32_t TotalBalls(const TGameState& state) {
    int32_t total = state.Bases[1] + state.Bases[2];
    for (int32_t cell = 1; cell <= 18; ++cell) {
        total += state.Cells[cell];
    }
    return total;
}

TEST_F(MasterTest, FindsForcedWinsAndAvoidsForcedLosses) {
    struct TCase {
        const char* What;
        TGameState State;
        std::vector<int32_t> Good;  // the moves that keep the value below
        int32_t Score;              // the exact value for the side to move
    };
    const TCase cases[] = {
        {"a capture of two wins at once, beside a slower win",
         Position({0, 0, 0, 0, 0, 0, 1, 3, 0}, {1, 5, 5, 5, 5, 5, 5, 5, 4}, 80, 38, 1),
         {8},
         kWin - 1},
        {"the upper player's capture wins at once",
         Position({1, 5, 5, 5, 5, 5, 5, 5, 4}, {0, 0, 0, 0, 0, 0, 1, 3, 0}, 38, 80, 2),
         {8},
         kWin - 1},
        {"a claimed tuz brings the base to 82",
         Position({0, 0, 0, 0, 0, 0, 0, 3, 0}, {2, 9, 9, 9, 9, 9, 9, 9, 9}, 79, 6, 1),
         {8},
         kWin - 1},
        {"the same tuz number is the opponent's: no win, the base lead stays",
         Position({0, 0, 0, 0, 0, 0, 0, 3, 0}, {2, 9, 9, 9, 9, 9, 9, 9, 9}, 79, 6, 1, 0, 1),
         {8},
         0},
        {"moving the lone ball away stops the winning capture",
         Position({1, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 2}, 78, 80, 1),
         {1},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(TotalBalls(c.State), 162);
        TMaster master(1);
        const int32_t move = master.ChooseMove(c.State, {}, DepthOnly(8));
        EXPECT_NE(std::find(c.Good.begin(), c.Good.end(), move), c.Good.end()) << move;
        if (c.Score == 0) {
            // Not lost and not won: the exact figure is the evaluation's.
            EXPECT_LT(std::abs(master.LastInfo().Score), kWinThreshold);
        } else {
            EXPECT_EQ(master.LastInfo().Score, c.Score);
        }
        // The other moves really are worse, by the plain minimax.
        for (int32_t number = 1; number <= 9; ++number) {
            if (IsLegal(c.State, number) && number != move && c.Score != 0) {
                EXPECT_LT(MoveValue(c.State, number, 4, master.Weights()), c.Score) << number;
            }
        }
    }
}

TEST_F(MasterTest, TheNaturalMoveIsTheBestByBaseDifference) {
    TEvalWeights baseOnly;
    baseOnly.HeldTuz = 0;
    baseOnly.NonEmptyCell = 0;
    baseOnly.OddCell = 0;
    baseOnly.QuiescencePlies = 0;
    uint32_t seed = 40;
    for (const int32_t depth : {1, 2, 3, 4}) {
        for (const TGameState& state : PositionsOfPlay(depth < 4 ? 300 : 60, seed++)) {
            int32_t expected = 0;
            int32_t best = -kWin - 1;
            for (int32_t number = 1; number <= 9; ++number) {
                if (IsLegal(state, number)) {
                    const int32_t value = MoveValue(state, number, depth, baseOnly);
                    if (value > best) {
                        best = value;
                        expected = number;
                    }
                }
            }
            ASSERT_EQ(NaturalMove(state, depth), expected) << "depth " << depth;
        }
    }
    EXPECT_EQ(NaturalMove(
                  Position({0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, 81, 0, 1), 3),
              0);
}

// Far behind, the master may play a move a little worse than the sound
// one, when the reply a player looking only a few half-moves ahead would
// find loses him much more; otherwise it plays the sound move.
TEST_F(MasterTest, FarBehindItSetsTrapsThatCostLittle) {
    constexpr int32_t kDepth = 4;
    constexpr int32_t kNaturalDepth = 5;
    const TEvalWeights weights = TMaster().Weights();
    TMaster master(1);
    int32_t trapsSet = 0;
    for (const TGameState& state : PositionsOfPlay(300, 90)) {
        TMasterLimits limits = DepthOnly(kDepth);
        limits.ExactFixedDepth = true;
        const int32_t move = master.ChooseMove(state, {}, limits);
        const int32_t sound = master.LastInfo().Score;
        ASSERT_TRUE(IsLegal(state, move));
        const int32_t value = MoveValue(state, move, kDepth, weights);
        if (value == sound) {
            continue;  // the sound move, or one as good
        }
        ++trapsSet;
        EXPECT_LE(sound, -1000) << "a trap while not ten balls behind";
        EXPECT_GE(value, sound - 300) << "a trap that costs more than three balls";
        TGameState child = state;
        PlayStateMove(child, move);
        TGameState grandchild = child;
        PlayStateMove(grandchild, NaturalMove(child, kNaturalDepth));
        const int32_t result = StateGameResult(grandchild);
        std::vector<TGameState> path{state, child};
        const int32_t caught = result != 0 ? DecidedScore(result, state.ToMove, 2)
                                           : Minimax(grandchild, kDepth - 2, 2, weights, path);
        EXPECT_GE(caught, sound + 300) << "a trap that gains less than three balls";
    }
    EXPECT_GT(trapsSet, 0);
}

TEST_F(MasterTest, GivesALegalMoveWhateverTheLimits) {
    std::atomic<bool> stopped{true};
    TMasterLimits noTime;
    noTime.TimeMs = 0;
    TMasterLimits negativeTime;
    negativeTime.TimeMs = -5;
    negativeTime.MaxDepth = 30;
    TMasterLimits stoppedBefore;
    stoppedBefore.TimeMs = 3'600'000;  // an hour: only the stop flag can end it in time
    stoppedBefore.Stop = &stopped;
    const TMasterLimits cases[] = {noTime, negativeTime, stoppedBefore};
    TMaster master(1);
    for (const TGameState& state : PositionsOfPlay(200, 77)) {
        for (const TMasterLimits& limits : cases) {
            ASSERT_TRUE(IsLegal(state, master.ChooseMove(state, {}, limits)));
            EXPECT_LE(master.LastInfo().Depth, 1);
        }
    }
}

TEST_F(MasterTest, AStopFromAnotherThreadEndsTheSearch) {
    std::atomic<bool> stop{false};
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;  // only the flag can end it
    limits.Stop = &stop;
    TMaster master(8);
    std::promise<void> thirdIteration;
    int32_t move = 0;
    std::thread thinker([&] {
        move = master.ChooseMove(TGameState::Start(), {}, limits, [&](const TSearchInfo& info) {
            if (info.Depth == 3) {
                thirdIteration.set_value();
            }
        });
    });
    thirdIteration.get_future().wait();
    stop = true;
    thinker.join();
    EXPECT_TRUE(IsLegal(TGameState::Start(), move));
    EXPECT_GE(master.LastInfo().Depth, 3);
}

// Thinking on the person's time stops a search and asks again: what the
// stopped search stored carries the second one past its depths at once.
TEST_F(MasterTest, ASearchAskedAgainGoesOnFromTheTable) {
    TMaster master(16);
    for (const TGameState& state : PositionsOfPlay(5, 17)) {
        master.Clear();
        std::atomic<bool> stop{false};
        TMasterLimits stopped = DepthOnly(30);
        stopped.Stop = &stop;
        stopped.SetTraps = false;
        master.ChooseMove(state, {}, stopped, [&](const TSearchInfo& info) {
            if (info.Depth == 9) {
                stop = true;
            }
        });
        const TSearchInfo first = master.LastInfo();
        if (first.Depth < 9) {
            continue;  // the game's end was in sight sooner
        }
        TMasterLimits again = DepthOnly(9);
        again.SetTraps = false;
        master.ChooseMove(state, {}, again);
        EXPECT_LT(master.LastInfo().Nodes * 5, first.Nodes);
        EXPECT_EQ(master.LastInfo().BestMove, first.BestMove);
    }
}

TEST_F(MasterTest, TwoMastersOnTwoThreadsAnswerAsOneAlone) {
    const std::vector<TGameState> positions = PositionsOfPlay(40, 91);
    auto play = [&](std::vector<int32_t>& moves) {
        TMaster master(4);
        for (const TGameState& state : positions) {
            moves.push_back(master.ChooseMove(state, {}, DepthOnly(6)));
        }
    };
    std::vector<int32_t> alone, first, second;
    play(alone);
    std::thread one([&] { play(first); });
    std::thread two([&] { play(second); });
    one.join();
    two.join();
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

TEST_F(MasterTest, AnEmptyRowGivesNoMove) {
    const TGameState state =
        Position({0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 5, 5, 5, 5, 5, 5, 5, 5}, 70, 47, 1);
    TMaster master(1);
    EXPECT_EQ(master.ChooseMove(state, {}, DepthOnly(4)), 0);
}

TEST_F(MasterTest, NeverPassesWhileItHasABall) {
    // A lone ball, and a search that sees passing as no worse: it still sows.
    const TGameState state =
        Position({0, 0, 0, 0, 0, 0, 0, 0, 1}, {20, 20, 20, 20, 1, 0, 0, 0, 0}, 30, 50, 1);
    ASSERT_EQ(TotalBalls(state), 162);
    TMaster master(1);
    for (const int32_t depth : {1, 2, 5}) {
        EXPECT_EQ(master.ChooseMove(state, {}, DepthOnly(depth)), 9) << depth;
    }
}

TEST_F(MasterTest, AGamePositionMetAgainIsADraw) {
    // Two balls ahead with one quiet move: worth the lead, unless the
    // position it leads to was already seen in the game.
    const TGameState state =
        Position({0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 81, 79, 1);
    ASSERT_EQ(TotalBalls(state), 162);
    TMaster master(1);
    master.ChooseMove(state, {}, DepthOnly(1));
    EXPECT_EQ(master.LastInfo().Score, 200);
    TGameState after = state;
    PlayStateMove(after, 5);
    master.Clear();
    master.ChooseMove(state, {after}, DepthOnly(1));
    EXPECT_EQ(master.LastInfo().Score, 0);
}

}  // namespace
