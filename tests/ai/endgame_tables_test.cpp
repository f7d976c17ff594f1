// The endgame tables: the index, the values against a plain search to the
// end, the files and the build that stops and goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "endgame_builder.h"
#include "endgame_score.h"
#include "endgame_tables.h"
#include "game_state.h"
#include "master.h"

namespace {

// The tables of at most `balls` balls by `rules` (both sets of rules for
// the files' tests), built once for the whole program.
const TEndgameTables& SmallTables(int32_t balls, ERules rules = ERules::Program) {
    static std::vector<std::unique_ptr<TEndgameTables>> built(2 * (kMaxTableBalls + 1));
    std::unique_ptr<TEndgameTables>& tables =
        built[(rules == ERules::Program ? 0 : kMaxTableBalls + 1) + balls];
    if (!tables) {
        tables = std::make_unique<TEndgameTables>();
        TBuildOptions options;
        options.MaxBalls = balls;
        options.Rules = {rules};
        EXPECT_EQ(BuildEndgameTables(options, *tables).Result, EBuildResult::Done);
    }
    return *tables;
}

// Whether the side to move can force a win (+1) or the opponent can (-1)
// within `depth` half-moves, 0 when neither: every move searched, the end
// of the game as the state's rules say. A player without a ball passes by
// the program's rules; by the tournament rules the game ended before him.
int32_t ForcedWithin(const TGameState& state, int32_t depth) {
    if (depth == 0) {
        return 0;
    }
    const std::vector<int32_t> moves = PlayableCells(state);
    if (moves.empty()) {
        TGameState next = state;
        next.ToMove = OtherPlayer[state.ToMove];
        return -ForcedWithin(next, depth - 1);
    }
    int32_t best = -1;
    for (int32_t number : moves) {
        TGameState child = state;
        PlayStateMove(child, number);
        const int32_t result = StateGameResult(child);
        const int32_t value = result == 0              ? -ForcedWithin(child, depth - 1)
                              : result == state.ToMove ? 1
                              : result == 3            ? 0
                                                       : -1;
        if (value == 1) {
            return 1;
        }
        best = std::max(best, value);
    }
    return best;
}

// A position of `balls` balls by `rules` that goes on, drawn at random
// from the layer.
TGameState RandomPosition(int32_t balls, std::mt19937& random, ERules rules = ERules::Program) {
    const TLayerShape shape(balls);
    for (;;) {
        const uint64_t board =
            std::uniform_int_distribution<uint64_t>(0, shape.TotalBoards() - 1)(random);
        const int32_t baseValue = std::uniform_int_distribution<int32_t>(0, balls)(random);
        TGameState state = LayerState(shape, board, baseValue);
        state.Rules = rules;
        if (random() % 2 == 0) {
            state.ToMove = 2;
            state = FromPlayerOne(state);  // the mirror, with player 2 to move
            state.ToMove = 2;
        }
        if (StateGameResult(state) == 0) {
            return state;
        }
    }
}

TEST(EndgameIndex, EveryBoardOfALayerComesBackToItsPlace) {
    for (int32_t balls = 1; balls <= 4; ++balls) {
        const TLayerShape shape(balls);
        for (uint64_t board = 0; board < shape.TotalBoards(); ++board) {
            const int32_t baseValue = static_cast<int32_t>(board % (balls + 1));
            const TGameState state = LayerState(shape, board, baseValue);
            ASSERT_EQ(BallsOnBoard(state), balls);
            const TLayerPlace place = PlaceInLayer(shape, state);
            ASSERT_EQ(place.Board, board);
            ASSERT_EQ(place.BaseValue, baseValue);
        }
    }
}

TEST(EndgameIndex, TuzPairsAreNumberedOnceEach) {
    std::vector<int32_t> seen(kTuzPairs, 0);
    for (int32_t tuz1 = 0; tuz1 < kRowCells; ++tuz1) {
        for (int32_t tuz2 = 0; tuz2 < kRowCells; ++tuz2) {
            const int32_t pair = TuzPairIndex(tuz1, tuz2);
            if (tuz1 != 0 && tuz1 == tuz2) {
                EXPECT_EQ(pair, -1);
                continue;
            }
            ASSERT_GE(pair, 0);
            ++seen[pair];
            EXPECT_EQ(TuzPairAt(pair).Tuz1, tuz1);
            EXPECT_EQ(TuzPairAt(pair).Tuz2, tuz2);
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kTuzPairs);
    EXPECT_EQ(TuzPairIndex(9, 0), -1);
}

// By both rules: the tournament rules' end asks the side to move, which
// the mirror swaps with the rows.
TEST(EndgameIndex, AMirroredPositionIsTheSameForItsMover) {
    for (const ERules rules : kTableRules) {
        const TEndgameTables& tables = SmallTables(4, rules);
        std::mt19937 random(7);
        for (int32_t i = 0; i < 200; ++i) {
            TGameState state = RandomPosition(4, random, rules);
            TGameState mirror = FromPlayerOne(state);
            if (state.ToMove == 1) {
                mirror.ToMove = 2;
                mirror = FromPlayerOne(mirror);
                mirror.ToMove = 2;
            }
            ASSERT_TRUE(tables.ValueOf(state).has_value()) << RulesName(rules);
            ASSERT_EQ(tables.ValueOf(state), tables.ValueOf(mirror)) << RulesName(rules);
        }
    }
}

// Every value of a sample of small positions against the plain search, by
// each set of rules: a win or a loss in p half-moves is forced within p and
// not within p - 1, a draw is forced by neither side within the depth the
// search can afford. The samples hold many positions with a row empty,
// where the rules part: a pass by the program's, the end with the rows
// counted by the tournament's.
TEST(EndgameTables, ValuesAgreeWithAPlainSearchToTheEnd) {
    struct TCase {
        ERules Rules;
        int32_t Balls;
        int32_t Positions;
        int32_t DrawDepth;
        int32_t DeepestChecked;  // longer wins and losses are left to the passes' logic
    };
    const TCase cases[] = {
        {ERules::Program, 2, 600, 12, 16},     {ERules::Program, 3, 1200, 10, 13},
        {ERules::Program, 4, 1500, 9, 11},     {ERules::Tournament, 2, 600, 12, 16},
        {ERules::Tournament, 3, 1200, 10, 13}, {ERules::Tournament, 4, 1500, 9, 11},
    };
    std::mt19937 random(35);
    int32_t decided[2] = {};
    int32_t rowEmpty = 0;  // tournament positions whose mover can empty the other row
    for (const TCase& c : cases) {
        const bool tournament = c.Rules == ERules::Tournament;
        for (int32_t i = 0; i < c.Positions; ++i) {
            const TGameState state = RandomPosition(c.Balls, random, c.Rules);
            const std::optional<TTableProbe> probe = SmallTables(4, c.Rules).Probe(state);
            ASSERT_TRUE(probe.has_value());
            rowEmpty += tournament && NonEmptyCells(state, OtherPlayer[state.ToMove]) <= 1 ? 1 : 0;
            const std::string where = std::string(RulesName(c.Rules)) + ", " +
                                      std::to_string(c.Balls) + " balls, #" + std::to_string(i);
            if (probe->Outcome == ETableOutcome::Draw) {
                ASSERT_EQ(ForcedWithin(state, c.DrawDepth), 0) << where;
                continue;
            }
            if (probe->Plies > c.DeepestChecked) {
                continue;
            }
            ++decided[tournament ? 1 : 0];
            const int32_t sign = probe->Outcome == ETableOutcome::Win ? 1 : -1;
            ASSERT_EQ(ForcedWithin(state, probe->Plies), sign) << where;
            ASSERT_EQ(ForcedWithin(state, probe->Plies - 1), 0) << where;
        }
    }
    // The samples hold wins and losses, not only draws, by both rules.
    EXPECT_GT(decided[0], 500);
    EXPECT_GT(decided[1], 500);
    EXPECT_GT(rowEmpty, 300);
}

// Positions where the two rules part, by hand. Bases 80 and 80, player 1
// to move with a ball in each of his cells 1 and 2, nothing in the other
// row: by the tournament rules his cell 1 leaves the opponent without a
// ball, the game ends and his row's two balls make 82, a win in one; by
// the program's rules the opponent passes and no move wins at once. With
// the rows swapped, player 1 to move has no ball: by the program's rules
// he passes, and the position is in the tables; by the tournament's the
// game is over and no table holds it.
TEST(EndgameTables, TheRulesPartWhereARowIsEmpty) {
    TGameState rowsLeft;
    rowsLeft.Cells[PlayerPit[1][1]] = 1;
    rowsLeft.Cells[PlayerPit[1][2]] = 1;
    rowsLeft.Bases[1] = 80;
    rowsLeft.Bases[2] = 80;
    TGameState tournament = rowsLeft;
    tournament.Rules = ERules::Tournament;
    const std::optional<TTableProbe> ends = SmallTables(4, ERules::Tournament).Probe(tournament);
    ASSERT_TRUE(ends.has_value());
    EXPECT_EQ(ends->Outcome, ETableOutcome::Win);
    EXPECT_EQ(ends->Plies, 1);
    const std::optional<TTableProbe> goesOn = SmallTables(4).Probe(rowsLeft);
    ASSERT_TRUE(goesOn.has_value());
    EXPECT_FALSE(goesOn->Outcome == ETableOutcome::Win && goesOn->Plies == 1);

    TGameState swapped = rowsLeft;
    swapped.ToMove = 2;
    TGameState noBall = FromPlayerOne(swapped);  // the rows swapped, player 1 to move
    EXPECT_TRUE(SmallTables(4).Probe(noBall).has_value());
    noBall.Rules = ERules::Tournament;
    EXPECT_NE(StateGameResult(noBall), 0);
    EXPECT_FALSE(SmallTables(4, ERules::Tournament).Probe(noBall).has_value());
}

// A position is looked up in the layers of its own rules; a position whose
// rules have no layers is no table position, and is searched as without.
TEST(EndgameTables, AProbeAsksTheLayersOfThePositionsRules) {
    TEndgameTables both;
    for (const ERules rules : kTableRules) {
        for (int32_t balls = 1; balls <= 3; ++balls) {
            both.Of(rules).AddLayer(SmallTables(3, rules).Of(rules).Layer(balls));
        }
    }
    std::mt19937 random(5);
    int32_t parted = 0;
    for (int32_t i = 0; i < 400; ++i) {
        const ERules rules = kTableRules[i % 2];
        const ERules other = kTableRules[1 - i % 2];
        const TGameState state = RandomPosition(1 + i % 3, random, rules);
        ASSERT_EQ(both.ValueOf(state), SmallTables(3, rules).ValueOf(state));
        EXPECT_FALSE(SmallTables(3, other).ValueOf(state).has_value());
        TGameState asOther = state;
        asOther.Rules = other;
        if (StateGameResult(asOther) == 0) {
            parted += both.ValueOf(asOther) != both.ValueOf(state) ? 1 : 0;
        }
    }
    EXPECT_GT(parted, 0);
}

TEST(EndgameTables, PositionsOutsideTheTablesAreNotProbed) {
    const TEndgameTables& tables = SmallTables(3);
    TGameState start = TGameState::Start();
    EXPECT_FALSE(tables.Probe(start).has_value());
    TGameState over;  // a win already on the bases
    over.Cells[1] = 1;
    over.Bases[1] = 90;
    over.Bases[2] = 71;
    EXPECT_FALSE(tables.Probe(over).has_value());
    TGameState short_;  // balls missing: no position of the game
    short_.Cells[1] = 1;
    short_.Bases[1] = 80;
    short_.Bases[2] = 80;
    EXPECT_FALSE(tables.Probe(short_).has_value());
    TGameState four;
    four.Cells[1] = 4;
    four.Bases[1] = 79;
    four.Bases[2] = 79;
    EXPECT_FALSE(tables.Probe(four).has_value());
    EXPECT_TRUE(SmallTables(4).Probe(four).has_value());
}

// The value of `state` after its mover played `number`, from that mover's
// side: the end of the game, or what the tables say of the reply.
TTableProbe ValueAfter(const TEndgameTables& tables, TGameState state, int32_t number) {
    const int32_t mover = state.ToMove;
    PlayStateMove(state, number);
    const int32_t result = StateGameResult(state);
    if (result != 0) {
        return {result == 3       ? ETableOutcome::Draw
                : result == mover ? ETableOutcome::Win
                                  : ETableOutcome::Loss,
                result == 3 ? 0 : 1};
    }
    const TTableProbe reply = *tables.Probe(state);
    const ETableOutcome ours = reply.Outcome == ETableOutcome::Win    ? ETableOutcome::Loss
                               : reply.Outcome == ETableOutcome::Loss ? ETableOutcome::Win
                                                                      : ETableOutcome::Draw;
    return {ours, reply.Outcome == ETableOutcome::Draw ? 0 : reply.Plies + 1};
}

// In a position the tables hold, the master scores it as they do and plays
// a move that keeps their value: the quickest win, the slowest loss, a draw
// that stays a draw; by each set of rules, with the tables of that set.
TEST(EndgameMaster, PlaysAMoveThatKeepsTheTablesValue) {
    for (const ERules rules : kTableRules) {
        const TEndgameTables& tables = SmallTables(4, rules);
        TMaster master(1);
        std::mt19937 random(11);
        int32_t searched = 0;
        int32_t probed = 0;  // searches that met a table position (not every move ends the game)
        while (searched < 300) {
            const TGameState state =
                RandomPosition(1 + static_cast<int32_t>(random() % 4), random, rules);
            if (PlayableCells(state).empty()) {
                continue;
            }
            ++searched;
            TMasterLimits limits;
            limits.TimeMs = TMasterLimits::kNoTimeLimit;
            limits.MaxDepth = 3;
            limits.Tables = &tables;
            const int32_t move = master.ChooseMove(state, {}, limits);
            const TTableProbe probe = *tables.Probe(state);
            ASSERT_EQ(master.LastInfo().Score, TableScore(probe, 0)) << RulesName(rules);
            const TTableProbe after = ValueAfter(tables, state, move);
            ASSERT_EQ(after.Outcome, probe.Outcome) << RulesName(rules);
            if (probe.Outcome != ETableOutcome::Draw && probe.Plies < kMaxTablePlies) {
                ASSERT_EQ(after.Plies, probe.Plies) << RulesName(rules);
            }
            probed += master.LastInfo().TableHits > 0 ? 1 : 0;
        }
        EXPECT_GT(probed, searched / 2) << RulesName(rules);
    }
}

// The master given only the other rules' tables meets no table position
// and searches as it does without tables.
TEST(EndgameMaster, TablesOfOtherRulesAreNotProbed) {
    const TEndgameTables& programOnly = SmallTables(4);
    std::mt19937 random(13);
    for (int32_t i = 0; i < 40; ++i) {
        const TGameState state = RandomPosition(4, random, ERules::Tournament);
        TMasterLimits limits;
        limits.TimeMs = TMasterLimits::kNoTimeLimit;
        limits.MaxDepth = 4;
        TMaster without(1);
        const int32_t plain = without.ChooseMove(state, {}, limits);
        limits.Tables = &programOnly;
        TMaster with(1);
        ASSERT_EQ(with.ChooseMove(state, {}, limits), plain);
        EXPECT_EQ(with.LastInfo().TableHits, 0);
        EXPECT_EQ(with.LastInfo().Score, without.LastInfo().Score);
    }
}

class EndgameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("endgame-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    TBuildReport Build(int32_t balls, TEndgameTables& tables,
                       const std::atomic<bool>* stop = nullptr) {
        TBuildOptions options;
        options.MaxBalls = balls;
        options.Folder = folder_.string();
        options.Stop = stop;
        return BuildEndgameTables(options, tables);
    }
    std::filesystem::path File(ERules rules, int32_t balls) const {
        return folder_ / LayerFileName(rules, balls);
    }

    std::filesystem::path folder_;
};

TEST_F(EndgameFiles, WrittenLayersReadBackAsBuilt) {
    TEndgameTables built;
    ASSERT_EQ(Build(3, built).LayersBuilt, 6);
    // The program's layers keep the names earlier builds gave them.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "endgame-03.tbl"));
    TEndgameTables read;
    EXPECT_EQ(read.Load(folder_.string()).Error, ELayerFileError::None);
    for (const ERules rules : kTableRules) {
        ASSERT_EQ(read.MaxBalls(rules), 3) << RulesName(rules);
        for (int32_t balls = 1; balls <= 3; ++balls) {
            EXPECT_EQ(read.Of(rules).Layer(balls), built.Of(rules).Layer(balls));
            EXPECT_EQ(read.Of(rules).Layer(balls), SmallTables(3, rules).Of(rules).Layer(balls));
        }
    }
}

// Each damage to either rules' file of 3 balls: refused with its reason,
// the layers before it kept, the other rules' layers untouched.
TEST_F(EndgameFiles, ABadFileIsRefusedAndTheLayersBeforeItStay) {
    for (const ERules rules : kTableRules) {
        const ERules other = rules == ERules::Program ? ERules::Tournament : ERules::Program;
        TEndgameTables built;
        ASSERT_EQ(Build(3, built).Result, EBuildResult::Done);
        const std::string name = File(rules, 3).string();
        const auto size = std::filesystem::file_size(name);
        struct TDamage {
            const char* What;
            std::function<void()> Do;
            ELayerFileError Expected;
        };
        auto flipByte = [&](uintmax_t at) {
            std::fstream file(name, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(at));
            const char byte = static_cast<char>(file.get());
            file.seekp(static_cast<std::streamoff>(at));
            file.put(static_cast<char>(byte ^ 0x01));
        };
        auto copyFrom = [&](const std::filesystem::path& from) {
            std::filesystem::copy_file(from, name,
                                       std::filesystem::copy_options::overwrite_existing);
        };
        const TDamage damages[] = {
            {"cut short", [&] { std::filesystem::resize_file(name, size - 10); },
             ELayerFileError::Truncated},
            {"too long", [&] { std::filesystem::resize_file(name, size + 1); },
             ELayerFileError::Truncated},
            {"a value changed", [&] { flipByte(size - 100); }, ELayerFileError::Damaged},
            {"the magic changed", [&] { flipByte(0); }, ELayerFileError::NotATable},
            {"the version changed", [&] { flipByte(9); }, ELayerFileError::NotATable},
            {"shorter than a header", [&] { std::filesystem::resize_file(name, 5); },
             ELayerFileError::NotATable},
            {"another layer's file", [&] { copyFrom(File(rules, 2)); },
             ELayerFileError::WrongLayer},
            {"the other rules' file", [&] { copyFrom(File(other, 3)); },
             ELayerFileError::WrongRules},
        };
        for (const TDamage& damage : damages) {
            const std::string what = std::string(RulesName(rules)) + ": " + damage.What;
            TEndgameTables fresh;
            ASSERT_EQ(Build(3, fresh).Result, EBuildResult::Done);  // mends the layer again
            damage.Do();
            TEndgameTables read;
            const TEndgameTables::TLoadReport report = read.Load(folder_.string());
            EXPECT_EQ(report.Error, damage.Expected) << what;
            EXPECT_EQ(report.Rules, rules) << what;
            EXPECT_EQ(report.FailedLayer, 3) << what;
            EXPECT_EQ(read.MaxBalls(rules), 2) << what;
            EXPECT_EQ(read.MaxBalls(other), 3) << what;
        }
    }
}

// Stopped in the second rules' last layer: the first rules' layers are in
// their files, the second's up to the one under way; the next build reads
// them all, builds the one layer left and holds both sets.
TEST_F(EndgameFiles, AStoppedBuildGoesOnFromTheLayersWritten) {
    std::atomic<bool> stop{false};
    TEndgameTables first;
    TBuildOptions options;
    options.MaxBalls = 4;
    options.Folder = folder_.string();
    options.Stop = &stop;
    options.OnProgress = [&](const TBuildProgress& progress) {
        if (progress.Rules == ERules::Tournament && progress.Layer == 4) {
            stop.store(true);
        }
    };
    EXPECT_EQ(BuildEndgameTables(options, first).Result, EBuildResult::Stopped);
    EXPECT_EQ(first.MaxBalls(ERules::Tournament), 3);
    EXPECT_TRUE(std::filesystem::exists(File(ERules::Program, 4)));
    EXPECT_FALSE(std::filesystem::exists(File(ERules::Tournament, 4)));
    TEndgameTables second;
    const TBuildReport report = Build(4, second);
    EXPECT_EQ(report.Result, EBuildResult::Done);
    EXPECT_EQ(report.LayersRead, 7);
    EXPECT_EQ(report.LayersBuilt, 1);
    for (const ERules rules : kTableRules) {
        ASSERT_EQ(second.MaxBalls(rules), 4) << RulesName(rules);
        EXPECT_EQ(second.Of(rules).Layer(4), SmallTables(4, rules).Of(rules).Layer(4));
    }
}

// On one worker, against the tables built on two: the values are exact,
// whatever order the threads settle them in. One set of rules is enough
// to show it.
TEST(EndgameBuild, OnAThreadOfItsOwn) {
    TEndgameBuildThread build;
    std::atomic<int32_t> finished{0};
    TBuildOptions options;
    options.MaxBalls = 4;
    options.Threads = 1;
    options.Rules = {ERules::Tournament};
    build.Start(options, [&](const TBuildReport& report) {
        finished.store(report.Result == EBuildResult::Done ? 1 : 2);
    });
    build.Wait();
    EXPECT_EQ(finished.load(), 1);
    ASSERT_EQ(build.Tables().MaxBalls(ERules::Tournament), 4);
    EXPECT_EQ(build.Tables().Of(ERules::Tournament).Layer(4),
              SmallTables(4, ERules::Tournament).Of(ERules::Tournament).Layer(4));
    EXPECT_EQ(build.Tables().MaxBalls(ERules::Program), 0);
}

}  // namespace
