// The engine's endgame tables: loaded from the folder `setoption` names,
// a refused folder or file changing nothing, `none` unloading them, and a
// search probing the tables of the position's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "endgame_builder.h"
#include "endgame_score.h"
#include "endgame_tables.h"
#include "engine_protocol.h"
#include "engine_session.h"
#include "master_eval.h"

namespace {

using TLines = std::vector<std::string>;

class EngineTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of each test's own (ctest runs them at once), its name
        // with spaces.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("engine tables test ") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        TBuildOptions options;
        options.MaxBalls = 3;
        options.Folder = folder_.string();
        TEndgameTables tables;
        ASSERT_EQ(BuildEndgameTables(options, tables).Result, EBuildResult::Done);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    TLines Run(const std::string& line) { return HandleCommand(line, session_); }

    std::filesystem::path folder_;
    TEngineSession session_;
};

TEST_F(EngineTablesTest, LoadsTheFolderNamedAndRefusesABadOne) {
    // The folder's name has spaces: it is the rest of the line.
    EXPECT_EQ(Run("setoption name EndgameTables value " + folder_.string()),
              TLines{"info string endgame tables up to 3 balls by the program rules, up to 3 "
                     "balls by the tournament rules"});
    const auto loaded = session_.Tables();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MaxBalls(ERules::Program), 3);
    EXPECT_EQ(loaded->MaxBalls(ERules::Tournament), 3);

    std::filesystem::resize_file(folder_ / LayerFileName(ERules::Tournament, 2), 100);
    const std::string refused[] = {
        "setoption name endgametables value " + folder_.string(),
        "setoption name EndgameTables value /no/such/folder",
    };
    for (const std::string& line : refused) {
        const TLines answer = Run(line);
        ASSERT_EQ(answer.size(), 1u) << line;
        EXPECT_EQ(answer[0].rfind("error ", 0), 0u) << answer[0];
        EXPECT_EQ(session_.Tables(), loaded) << line;
    }
    EXPECT_EQ(Run("setoption name EndgameTables value none"),
              TLines{"info string no endgame tables"});
    EXPECT_EQ(session_.Tables(), nullptr);
}

// The score of the last `info` line of a search, and whether it met the
// tables.
struct TGoScore {
    int64_t Score = 0;
    bool TableHits = false;
};

// A position by the tournament rules that the tables give as a win in
// five half-moves or more, whose board by the program's rules the tables
// value otherwise: its score tells which tables the search probed.
TGameState PartedTablePosition(const TEndgameTables& tables) {
    const TLayerShape shape(3);
    for (uint64_t board = 0; board < shape.TotalBoards(); ++board) {
        for (int32_t baseValue = 0; baseValue <= 3; ++baseValue) {
            TGameState state = LayerState(shape, board, baseValue);
            state.Rules = ERules::Tournament;
            const std::optional<TTableProbe> probe = tables.Probe(state);
            TGameState program = state;
            program.Rules = ERules::Program;
            if (probe && probe->Outcome == ETableOutcome::Win && probe->Plies >= 5 &&
                tables.ValueOf(program) != tables.ValueOf(state)) {
                return state;
            }
        }
    }
    ADD_FAILURE() << "no position parts the rules";
    return {};
}

// The engine's score of a table position is the tables' verdict by the
// position's rules: `setoption name Rules` then the position, each rules
// in turn; with only the program's layers in the folder a tournament game
// is searched as without tables.
TEST_F(EngineTablesTest, TheScoreOfATablePositionIsByItsRules) {
    TEndgameTables tables;
    ASSERT_EQ(tables.Load(folder_.string()).Error, ELayerFileError::None);
    const TGameState parted = PartedTablePosition(tables);
    auto go = [&](ERules rules) {
        EXPECT_EQ(Run("setoption name Rules value " + std::string(RulesName(rules))), TLines{});
        TGameState state = parted;
        state.Rules = rules;
        session_.SetGame(state, {});
        TGoScore score;
        for (const std::string& line : Run("go depth 1")) {
            if (line.rfind("info depth", 0) == 0) {
                const std::size_t at = line.find(" score ") + 7;
                score.Score = std::stoll(line.substr(at, line.find(' ', at) - at));
                score.TableHits = line.find(" tbhits ") != std::string::npos;
            }
        }
        return score;
    };
    ASSERT_EQ(Run("setoption name EndgameTables value " + folder_.string()).size(), 1u);
    for (const ERules rules : kTableRules) {
        TGameState state = parted;
        state.Rules = rules;
        const TGoScore score = go(rules);
        EXPECT_TRUE(score.TableHits) << RulesName(rules);
        EXPECT_EQ(score.Score, TableScore(*tables.Probe(state), 0)) << RulesName(rules);
    }

    for (int32_t balls = 1; balls <= 3; ++balls) {
        std::filesystem::remove(folder_ / LayerFileName(ERules::Tournament, balls));
    }
    ASSERT_EQ(Run("setoption name EndgameTables value " + folder_.string()),
              TLines{"info string endgame tables up to 3 balls by the program rules, up to 0 "
                     "balls by the tournament rules"});
    const TGoScore without = go(ERules::Tournament);
    EXPECT_FALSE(without.TableHits);
    EXPECT_LT(without.Score, kWinThreshold);  // one half-move sees no win of five
}

}  // namespace
