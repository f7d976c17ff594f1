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

// The tables of at most `balls` balls, built once for the whole program.
const TEndgameTables& SmallTables(int32_t balls) {
    static std::vector<std::unique_ptr<TEndgameTables>> built(kMaxTableBalls + 1);
    if (!built[balls]) {
        built[balls] = std::make_unique<TEndgameTables>();
        TBuildOptions options;
        options.MaxBalls = balls;
        EXPECT_EQ(BuildEndgameTables(options, *built[balls]).Result, EBuildResult::Done);
    }
    return *built[balls];
}

// Whether the side to move can force a win (+1) or the opponent can (-1)
// within `depth` half-moves, 0 when neither: every move searched, a
// player without a ball passes, the end of the game as the rules say.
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

// A position of `balls` balls that goes on, drawn at random from the layer.
TGameState RandomPosition(int32_t balls, std::mt19937& random) {
    const TLayerShape shape(balls);
    for (;;) {
        const uint64_t board =
            std::uniform_int_distribution<uint64_t>(0, shape.TotalBoards() - 1)(random);
        const int32_t baseValue = std::uniform_int_distribution<int32_t>(0, balls)(random);
        TGameState state = LayerState(shape, board, baseValue);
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

TEST(EndgameIndex, AMirroredPositionIsTheSameForItsMover) {
    std::mt19937 random(7);
    for (int32_t i = 0; i < 200; ++i) {
        TGameState state = RandomPosition(4, random);
        TGameState mirror = FromPlayerOne(state);
        if (state.ToMove == 1) {
            mirror.ToMove = 2;
            mirror = FromPlayerOne(mirror);
            mirror.ToMove = 2;
        }
        ASSERT_EQ(SmallTables(4).ValueOf(state), SmallTables(4).ValueOf(mirror));
    }
}

// Every value of a sample of small positions against the plain search: a
// win or a loss in p half-moves is forced within p and not within p - 1, a
// draw is forced by neither side within the depth the search can afford.
TEST(EndgameTables, ValuesAgreeWithAPlainSearchToTheEnd) {
    struct TCase {
        int32_t Balls;
        int32_t Positions;
        int32_t DrawDepth;
        int32_t DeepestChecked;  // longer wins and losses are left to the passes' logic
    };
    const TCase cases[] = {{2, 600, 12, 16}, {3, 1200, 10, 13}, {4, 1500, 9, 11}};
    std::mt19937 random(35);
    int32_t decided = 0;
    for (const TCase& c : cases) {
        for (int32_t i = 0; i < c.Positions; ++i) {
            const TGameState state = RandomPosition(c.Balls, random);
            const std::optional<TTableProbe> probe = SmallTables(4).Probe(state);
            ASSERT_TRUE(probe.has_value());
            if (probe->Outcome == ETableOutcome::Draw) {
                ASSERT_EQ(ForcedWithin(state, c.DrawDepth), 0) << c.Balls << " balls, #" << i;
                continue;
            }
            if (probe->Plies > c.DeepestChecked) {
                continue;
            }
            ++decided;
            const int32_t sign = probe->Outcome == ETableOutcome::Win ? 1 : -1;
            ASSERT_EQ(ForcedWithin(state, probe->Plies), sign) << c.Balls << " balls, #" << i;
            ASSERT_EQ(ForcedWithin(state, probe->Plies - 1), 0) << c.Balls << " balls, #" << i;
        }
    }
    EXPECT_GT(decided, 500);  // the sample holds wins and losses, not only draws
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
// that stays a draw.
TEST(EndgameMaster, PlaysAMoveThatKeepsTheTablesValue) {
    const TEndgameTables& tables = SmallTables(4);
    TMaster master(1);
    std::mt19937 random(11);
    int32_t searched = 0;
    int32_t probed = 0;  // searches that met a table position (not every move ends the game)
    while (searched < 300) {
        const TGameState state = RandomPosition(1 + static_cast<int32_t>(random() % 4), random);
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
        ASSERT_EQ(master.LastInfo().Score, TableScore(probe, 0));
        const TTableProbe after = ValueAfter(tables, state, move);
        ASSERT_EQ(after.Outcome, probe.Outcome);
        if (probe.Outcome != ETableOutcome::Draw && probe.Plies < kMaxTablePlies) {
            ASSERT_EQ(after.Plies, probe.Plies);
        }
        probed += master.LastInfo().TableHits > 0 ? 1 : 0;
    }
    EXPECT_GT(probed, searched / 2);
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
    std::filesystem::path File(int32_t balls) const { return folder_ / LayerFileName(balls); }

    std::filesystem::path folder_;
};

TEST_F(EndgameFiles, WrittenLayersReadBackAsBuilt) {
    TEndgameTables built;
    ASSERT_EQ(Build(3, built).LayersBuilt, 3);
    TEndgameTables read;
    EXPECT_EQ(read.Load(folder_.string()).Error, ELayerFileError::None);
    ASSERT_EQ(read.MaxBalls(), 3);
    for (int32_t balls = 1; balls <= 3; ++balls) {
        EXPECT_EQ(read.Layer(balls), built.Layer(balls));
        EXPECT_EQ(read.Layer(balls), SmallTables(3).Layer(balls));
    }
}

TEST_F(EndgameFiles, ABadFileIsRefusedAndTheLayersBeforeItStay) {
    TEndgameTables built;
    ASSERT_EQ(Build(3, built).Result, EBuildResult::Done);
    const std::string name = File(3).string();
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
    const TDamage damages[] = {
        {"cut short", [&] { std::filesystem::resize_file(name, size - 10); },
         ELayerFileError::Truncated},
        {"too long", [&] { std::filesystem::resize_file(name, size + 1); },
         ELayerFileError::Truncated},
        {"a value changed", [&] { flipByte(size - 100); }, ELayerFileError::Damaged},
        {"the magic changed", [&] { flipByte(0); }, ELayerFileError::NotATable},
        {"shorter than a header", [&] { std::filesystem::resize_file(name, 5); },
         ELayerFileError::NotATable},
        {"another layer's file",
         [&] {
             std::filesystem::copy_file(File(2), name,
                                        std::filesystem::copy_options::overwrite_existing);
         },
         ELayerFileError::WrongLayer},
    };
    for (const TDamage& damage : damages) {
        TEndgameTables fresh;
        ASSERT_EQ(Build(3, fresh).Result, EBuildResult::Done);  // mends the layer again
        damage.Do();
        TEndgameTables read;
        const TEndgameTables::TLoadReport report = read.Load(folder_.string());
        EXPECT_EQ(report.Error, damage.Expected) << damage.What;
        EXPECT_EQ(report.FailedLayer, 3) << damage.What;
        EXPECT_EQ(read.MaxBalls(), 2) << damage.What;
    }
}

TEST_F(EndgameFiles, AStoppedBuildGoesOnFromTheLayersWritten) {
    std::atomic<bool> stop{false};
    TEndgameTables first;
    TBuildOptions options;
    options.MaxBalls = 4;
    options.Folder = folder_.string();
    options.Stop = &stop;
    options.OnProgress = [&](const TBuildProgress& progress) {
        if (progress.Layer == 4) {
            stop.store(true);
        }
    };
    EXPECT_EQ(BuildEndgameTables(options, first).Result, EBuildResult::Stopped);
    EXPECT_EQ(first.MaxBalls(), 3);
    EXPECT_FALSE(std::filesystem::exists(File(4)));
    TEndgameTables second;
    const TBuildReport report = Build(4, second);
    EXPECT_EQ(report.Result, EBuildResult::Done);
    EXPECT_EQ(report.LayersRead, 3);
    EXPECT_EQ(report.LayersBuilt, 1);
    EXPECT_EQ(second.Layer(4), SmallTables(4).Layer(4));
}

// On one worker, against the tables built on two: the values are exact,
// whatever order the threads settle them in.
TEST(EndgameBuild, OnAThreadOfItsOwn) {
    TEndgameBuildThread build;
    std::atomic<int32_t> finished{0};
    TBuildOptions options;
    options.MaxBalls = 4;
    options.Threads = 1;
    build.Start(options, [&](const TBuildReport& report) {
        finished.store(report.Result == EBuildResult::Done ? 1 : 2);
    });
    build.Wait();
    EXPECT_EQ(finished.load(), 1);
    ASSERT_EQ(build.Tables().MaxBalls(), 4);
    EXPECT_EQ(build.Tables().Layer(4), SmallTables(4).Layer(4));
}

}  // namespace
