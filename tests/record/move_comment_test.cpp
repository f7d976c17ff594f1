// Comments after moves stay with their moves: read, written back after the
// same move, and read again the same. A comment before the first move is
// no move's and is skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_record.h"
#include "record_texts.h"

namespace {

struct TComment {
    int32_t after;
    std::string text;
};

std::vector<TComment> CommentsOf(const TGameRecord& game) {
    std::vector<TComment> comments;
    for (const TMoveComment& comment : game.MoveComments) {
        comments.push_back({comment.After, comment.Text});
    }
    return comments;
}

bool operator==(const TComment& a, const TComment& b) {
    return a.after == b.after && a.text == b.text;
}

void PrintTo(const TComment& c, std::ostream* out) {
    *out << c.after << ":\"" << c.text << "\"";
}

TEST(MoveComments, StayWithTheirMoves) {
    const struct {
        const char* what;
        std::string moves;
        std::vector<TComment> comments;
        std::string resultComment;
    } cases[] = {
        {"after either player's move",
         "1. 87(10) {a} 87(10) {b} 2. 22 *",
         {{1, "a"}, {2, "b"}},
         ""},
        {"two after one move are joined", "1. 87(10) {a} ; b\n 87(10) *", {{1, "a  b"}}, ""},
        {"after the last move, not the result's",
         "1. 87(10) 87(10) {[%eval 0.50 -1.00]} 0-1 {r}",
         {{2, "[%eval 0.50 -1.00]"}},
         "r"},
        {"before the first move: no move's", "{x} 1. {y} 87(10) *", {}, ""},
        {"a } after ;", "1. 87(10) ;a } b\n87(10) *", {{1, "a } b"}}, ""},
        {"over lines", "1. 87(10) {one\ntwo} *", {{1, "one\ntwo"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TGameRecord> games = ReadGoodRecords(kPlayersHead + c.moves);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(CommentsOf(games[0]), c.comments);
        EXPECT_EQ(games[0].ResultComment, c.resultComment);
        const std::string written = WriteGameRecords(games);
        const std::vector<TGameRecord> again = ReadGoodRecords(written);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(CommentsOf(again[0]), c.comments) << written;
        EXPECT_EQ(again[0].Moves, games[0].Moves) << written;
        EXPECT_EQ(WriteGameRecords(again), written);
    }
}

// The writer puts a comment right after its move, on long games too, and
// ends the line after a comment that has to be written after ";".
TEST(MoveComments, WrittenRightAfterTheirMove) {
    TGameRecord game;
    game.Moves = {8, 8, 2, 9};
    game.MoveComments = {{1, "первый"}, {3, "a } b"}, {4, "[%best 7]"}};
    EXPECT_EQ(WriteGameRecords({game}),
              "1. 87(10) {первый} 87(10) 2. 22 ;a } b\n99(22) {[%best 7]} *\n");
}

}  // namespace
