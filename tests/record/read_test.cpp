// Reading records as players and online records write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_record.h"
#include "record_texts.h"

namespace {

TEST(ReadRecord, OnlineGameReplaysWithItsTags) {
    const std::vector<TGameRecord> games = ReadGoodRecords(kOnlineGame);
    ASSERT_EQ(games.size(), 1u);
    const TGameRecord& game = games[0];
    EXPECT_EQ(game.Moves, kOnlineMoves);
    EXPECT_EQ(game.Result, "0-1");
    const std::vector<std::pair<std::string, std::string>> tags = {
        {"Event", "9245757"}, {"Site", "Online"},  {"Date", "2024.12.26"},
        {"White", "abeke93"}, {"Black", "maks95"}, {"Result", "0-1"}};
    ASSERT_EQ(game.Tags.size(), tags.size());
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(game.Tags[i].Name, tags[i].first);
        EXPECT_EQ(game.Tags[i].Value, tags[i].second);
    }
}

// The same game in the many shapes a hand or another program gives it.
TEST(ReadRecord, LayoutsOfTheSameMoves) {
    const char* const texts[] = {
        "1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68X 25 5. 79 36(26) 6. 78 93(42) *",
        // no move numbers, one move a line, Windows line ends
        "87(10)\r\n87(10)\r\n22\r\n99(22)\r\n23\r\n12(24)\r\n68X\r\n25\r\n79\r\n36(26)\r\n78\r\n"
        "93(42)\r\n*\r\n",
        // numbers glued to the moves, continuation numbers after comments
        "1.87(10) {good} 1... 87(10) 2.22 {hm} 2... 99(22) 3. 23 12(24) 4. 68X 25 5. 79 "
        "36(26) 6. 78 93(42) *",
        // comments to the end of the line, a comment spanning lines, tabs
        "1. 87(10) 87(10) ; both take ten\n2. 22 99(22) {first\nline\n\nsecond} 3.\t23\t12(24)\n"
        "4. 68X 25 5. 79 36(26) 6. 78 93(42)\n*",
        // a byte-order mark, Windows line ends, tags with no empty line after them
        "\xEF\xBB\xBF[White \"abeke93\"]\r\n[Black \"maks95\"]\r\n1. 87(10) 87(10) 2. 22 99(22) 3. "
        "23 12(24) 4. 68X 25 "
        "5. 79 36(26) 6. 78 93(42) *\n",
    };
    for (const char* text : texts) {
        const std::vector<TGameRecord> games = ReadGoodRecords(text);
        ASSERT_EQ(games.size(), 1u) << text;
        EXPECT_EQ(games[0].Moves, kOnlineMoves) << text;
        EXPECT_EQ(games[0].Result, "*") << text;
    }
}

TEST(ReadRecord, TagsKeepOrderEscapesAndUnknownNames) {
    const std::vector<TGameRecord> games = ReadGoodRecords(
        "[Black \"Ержан\"]\n"
        "[White \"say \\\"hi\\\" \\\\ bye\"]\n"
        "[TimeControl \"300+5\"]   [Round\"2\"]\n"
        "[Note \"a\\b [x] {not a comment}\"]\n"
        "[Empty \"\"]\n"
        "\n"
        "*\n");
    ASSERT_EQ(games.size(), 1u);
    const std::vector<TRecordTag>& tags = games[0].Tags;
    ASSERT_EQ(tags.size(), 6u);
    EXPECT_EQ(tags[0].Name, "Black");
    EXPECT_EQ(tags[0].Value, "Ержан");
    EXPECT_EQ(tags[1].Value, "say \"hi\" \\ bye");
    EXPECT_EQ(tags[2].Name, "TimeControl");
    EXPECT_EQ(tags[3].Name, "Round");
    EXPECT_EQ(tags[3].Value, "2");
    EXPECT_EQ(tags[4].Value, "a\\b [x] {not a comment}");  // a lone backslash stays
    EXPECT_EQ(tags[5].Value, "");
    EXPECT_TRUE(games[0].Moves.empty());
}

TEST(ReadRecord, SeveralGamesEachWithItsOwnResult) {
    const std::string text = std::string(kOnlineGame) +
                             "\n[White \"b\"]\n[Black \"a\"]\n\n1. -- 87(10) 2. 11(10) 1/2-1/2\n"
                             "1. 87(10) 1-0 {a game without tags}\n"
                             "*\n";
    const std::vector<TGameRecord> games = ReadGoodRecords(text);
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].Moves, kOnlineMoves);
    EXPECT_EQ(games[1].Tag("White"), "b");
    // White passes; Black's 87(10) is then the same capture from the other side.
    EXPECT_EQ(games[1].Moves, (std::vector<int32_t>{0, 8, 1}));
    EXPECT_EQ(games[1].Result, "1/2-1/2");
    EXPECT_TRUE(games[2].Tags.empty());
    EXPECT_EQ(games[2].Moves, (std::vector<int32_t>{8}));
    EXPECT_EQ(games[2].Result, "1-0");
    EXPECT_TRUE(games[3].Moves.empty());
    EXPECT_EQ(games[3].Result, "*");
}

TEST(ReadMoveText, MovesAloneWithOrWithoutResult) {
    const struct {
        const char* text;
        std::vector<int32_t> moves;
    } cases[] = {
        {"", {}},
        {"  {nothing yet}  ", {}},
        {"87(10) 87(10) 22", {8, 8, 2}},
        {"1. 87(10) 87(10) 2. 22 *", {8, 8, 2}},
        {"-- -- --", {0, 0, 0}},
        {"1. -- 1... 87(10) 0-1", {0, 8}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> moves = {99};
        TRecordError error;
        EXPECT_TRUE(ReadMoveText(c.text, moves, error)) << c.text << ": " << error.Message;
        EXPECT_EQ(moves, c.moves) << c.text;
    }
}

}  // namespace
