// The engine's endgame tables: loaded from the folder `setoption` names,
// a refused folder or file changing nothing, and `none` unloading them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "endgame_builder.h"
#include "engine_protocol.h"
#include "engine_session.h"

namespace {

using TLines = std::vector<std::string>;

class EngineTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "engine tables test";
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
              TLines{"info string endgame tables up to 3 balls"});
    const auto loaded = session_.Tables();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MaxBalls(), 3);

    std::filesystem::resize_file(folder_ / LayerFileName(2), 100);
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

}  // namespace
