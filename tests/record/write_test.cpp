// The writer's layout, and the text it makes of what no reader gave it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game_record.h"
#include "random_games.h"
#include "record_texts.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(WriteRecord, OnlineGameComesOutInItsOwnNotation) {
    std::vector<TGameRecord> games;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(kOnlineGame, games, error)) << error.Message;
    EXPECT_EQ(WriteGameRecords(games),
              "[Event \"9245757\"]\n[Site \"Online\"]\n[Date \"2024.12.26\"]\n"
              "[White \"abeke93\"]\n[Black \"maks95\"]\n[Result \"0-1\"]\n\n"
              "1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68X 25 5. 79 36(26) 6. 78 93(42)\n"
              "0-1 {a comment}\n");
}

// Lines of at most 80 columns, a move number never alone at a line's end,
// one empty line after the tags and between games.
TEST(WriteRecord, WrapsMoveTextAndPartsGames) {
    std::mt19937 random(3);
    std::vector<TGameRecord> games;
    for (int i = 0; i < 20; ++i) {
        games.push_back(MakeRandomGame(random));
    }
    const std::vector<std::string> lines = Lines(WriteGameRecords(games));
    size_t emptyLines = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
        if (line.empty()) {
            ++emptyLines;
        } else {
            EXPECT_NE(line.back(), '.') << line;
        }
    }
    EXPECT_EQ(emptyLines, 2 * games.size() - 1);
    EXPECT_EQ(lines.front(), "[Event \"" + games[0].Tag("Event") + "\"]");
}

TEST(WriteRecord, GamesWithoutTagsOrMoves) {
    TGameRecord bare;
    TGameRecord tagged;
    tagged.SetTag("White", "Ержан");
    tagged.Result = "1-0";
    EXPECT_EQ(WriteGameRecords({bare, tagged}), "*\n\n[White \"Ержан\"]\n\n1-0\n");
    EXPECT_EQ(WriteGameRecords({}), "");
}

// What the reader can never give is still written as readable text.
TEST(WriteRecord, OddInputBecomesReadableText) {
    TGameRecord game;
    game.Tags = {{"Odd name", "line\nbreak\r\ttab"}, {"", "bad \xFF byte"}, {"Q", "\"\\"}};
    // White's cell 8 keeps one ball after 1. 87(10), which 2. 89 moves on:
    // 3. 8 then names an empty cell. 12 and -1 name no cell at all.
    game.Moves = {8, 8, 8, 12, 8, -1};
    game.Result = "resigned";
    const std::string text = WriteGameRecords({game});
    std::vector<TGameRecord> games;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(text, games, error)) << error.Message << "\n" << text;
    ASSERT_EQ(games.size(), 1u);
    const std::vector<TRecordTag>& tags = games[0].Tags;
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].Name, "Odd_name");
    EXPECT_EQ(tags[0].Value, "line break \ttab");
    EXPECT_EQ(tags[1].Name, "Tag");
    EXPECT_EQ(tags[1].Value, "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(tags[2].Value, "\"\\");
    EXPECT_EQ(games[0].Result, "*");
    EXPECT_EQ(games[0].Moves, (std::vector<int32_t>{8, 8, 8, 0, 0, 0}));
}

}  // namespace
