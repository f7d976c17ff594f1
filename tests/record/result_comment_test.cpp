// The comment after a game's result (why it ended: "Белые сдались"): read
// with the game, written back after the result, and read again the same.
// Comments inside the moves are their moves' (move_comment_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_record.h"
#include "record_texts.h"

namespace {

const std::string kBlackWonHead = "[White \"A\"]\n[Black \"B\"]\n[Result \"0-1\"]\n\n";

}  // namespace

TEST(ResultComment, ReadWithItsGameAndWrittenBackAfterTheResult) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> comments;  // each game's
    } cases[] = {
        {"braces", kBlackWonHead + "1. 87(10) 87(10) 0-1 {Белые сдались}\n", {"Белые сдались"}},
        {"to the end of the line",
         kBlackWonHead + "1. 87(10) 0-1 ; время вышло\n",
         {" время вышло"}},
        {"over two lines", kBlackWonHead + "1. 87(10) 0-1\n{первая\nвторая}", {"первая\nвторая"}},
        {"two comments", kBlackWonHead + "1. 87(10) 0-1 {одна} ; другая", {"одна  другая"}},
        {"none, but comments inside the moves",
         kBlackWonHead + "{до} 1. 87(10) {между} 87(10) 0-1\n",
         {""}},
        {"a } after ;", kBlackWonHead + "1. 87(10) 0-1 ;a } b\n", {"a } b"}},
        {"each game its own",
         kBlackWonHead + "1. 87(10) 0-1 {первая}\n\n" + kBlackWonHead + "1. 87(10) *\n\n" +
             kBlackWonHead + "1. 87(10) 1-0 {третья}",
         {"первая", "", "третья"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<TGameRecord> games = ReadGoodRecords(test.text);
        ASSERT_EQ(games.size(), test.comments.size());
        for (size_t i = 0; i < games.size(); ++i) {
            EXPECT_EQ(games[i].ResultComment, test.comments[i]) << "game " << i + 1;
        }
        const std::string written = WriteGameRecords(games);
        const std::vector<TGameRecord> again = ReadGoodRecords(written);
        ASSERT_EQ(again.size(), games.size());
        for (size_t i = 0; i < games.size(); ++i) {
            EXPECT_EQ(again[i].ResultComment, games[i].ResultComment) << written;
            EXPECT_EQ(again[i].Result, games[i].Result);
            EXPECT_EQ(again[i].Moves, games[i].Moves);
        }
        EXPECT_EQ(WriteGameRecords(again), written);
    }
}

TEST(ResultComment, WrittenOnTheResultsLine) {
    const std::vector<TGameRecord> games = ReadGoodRecords(kOnlineGame);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].ResultComment, "a comment");
    const std::string written = WriteGameRecords(games);
    EXPECT_NE(written.find("93(42)\n0-1 {a comment}\n"), std::string::npos) << written;
}

// A comment no reader gave: whatever it holds, the text reads back, with
// the comment as close to it as the notation allows.
TEST(ResultComment, AnyCommentIsWrittenReadably) {
    const struct {
        const char* what;
        std::string comment;
        std::string readBack;
    } cases[] = {
        {"a } alone on its line", "сдался } ушёл", "сдался } ушёл"},
        {"a } and a line break", "a }\nb", "a )\nb"},
        {"not UTF-8 and a NUL", std::string("a\xff") + '\0' + "b", "a\xEF\xBF\xBD b"},
        {"a tag line inside", "\n[Event \"x\"]\n", "\n[Event \"x\"]\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TGameRecord game;
        game.Moves = {8, 8};
        game.Result = "1-0";
        game.ResultComment = test.comment;
        TGameRecord next;
        next.SetTag("Event", "next");
        next.Moves = {2};
        const std::vector<TGameRecord> again = ReadGoodRecords(WriteGameRecords({game, next}));
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0].ResultComment, test.readBack);
        EXPECT_EQ(again[0].Result, "1-0");
        EXPECT_EQ(again[1].Tag("Event"), "next");
        EXPECT_EQ(again[1].ResultComment, "");
    }
}
