// The time left after a move, in its `[%clk …]` comment: written to the
// tenth, read back from any comment that holds one, and carried through a
// record file beside the analysis's comment as an ordinary comment.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "clock_comment.h"
#include "game_record.h"
#include "record_texts.h"

namespace {

TEST(ClockComment, WritesHoursMinutesSecondsAndTenthsThatReadBack) {
    const struct {
        int64_t ms;
        std::string text;
        int64_t readBack;  // cut down to the tenth
    } cases[] = {
        {591'000, "[%clk 0:09:51]", 591'000},
        {591'999, "[%clk 0:09:51.9]", 591'900},
        {7'450, "[%clk 0:00:07.4]", 7'400},
        {99, "[%clk 0:00:00]", 0},
        {0, "[%clk 0:00:00]", 0},
        {-5'000, "[%clk 0:00:00]", 0},
        {3'600'000, "[%clk 1:00:00]", 3'600'000},
        {(125 * 3600 + 59 * 60 + 59) * int64_t{1000} + 100, "[%clk 125:59:59.1]",
         (125 * 3600 + 59 * 60 + 59) * int64_t{1000} + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(ClockComment(c.ms), c.text);
        int64_t read = -1;
        ASSERT_TRUE(ReadClockComment(c.text, read));
        EXPECT_EQ(read, c.readBack);
    }
}

TEST(ClockComment, ReadsTheFormsOthersWriteWithinAnyComment) {
    const struct {
        std::string comment;
        int64_t ms;
    } cases[] = {
        {"[%clk 0:09:51]", 591'000},
        {"[%clk 00:09:51]", 591'000},
        {"[%clk 0:00:08.25]", 8'250},
        {"[%clk 0:00:08.125]", 8'125},
        {"?? [%eval 1.50 -12.00] [%best 7] [%clk 0:01:02]", 62'000},
        {"хороший ход [%clk 2:00:00] [%clk 0:00:01]", 7'200'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        int64_t read = -1;
        ASSERT_TRUE(ReadClockComment(c.comment, read));
        EXPECT_EQ(read, c.ms);
    }
    for (const char* comment :
         {"", "хороший ход", "[%clk]", "[%clk ]", "[%clk 0:09:51", "[%clk 9:51]", "[%clk 0:9:51]",
          "[%clk 0:09:5]", "[%clk 0:60:00]", "[%clk 0:09:60]", "[%clk 1000:00:00]",
          "[%clk -1:00:00]", "[%clk 0:-1:00]", "[%clk 0:09:51.]", "[%clk 0:09:51.1234]",
          "[%clk 0:09:51 ]", "[%clk 0:09:51.x]", "[%clk 0:09:51:00]", "[%clk +0:09:51]"}) {
        SCOPED_TRACE(comment);
        int64_t read = -1;
        EXPECT_FALSE(ReadClockComment(comment, read));
        EXPECT_EQ(read, -1);
    }
}

TEST(ClockComment, GoesBesideTheOtherCommentsOfItsMoveThroughAFile) {
    TGameRecord game;
    game.SetTag("White", "A");
    game.SetTag("Black", "B");
    game.Moves = {8, 8, 2};
    game.MoveComments = {{2, "[%eval 0.50 -1.00] [%best 7]"}};
    game.AddMoveComment(3, ClockComment(590'000));
    game.AddMoveComment(1, ClockComment(599'000));
    game.AddMoveComment(2, ClockComment(595'500));
    const std::string text = WriteGameRecords({game});
    EXPECT_NE(text.find("87(10) {[%clk 0:09:59]} 87(10)"), std::string::npos) << text;
    const std::vector<TGameRecord> read = ReadGoodRecords(text);
    ASSERT_EQ(read.size(), 1u);
    const struct {
        int32_t after;
        std::string text;
        int64_t ms;
    } expected[] = {
        {1, "[%clk 0:09:59]", 599'000},
        {2, "[%eval 0.50 -1.00] [%best 7] [%clk 0:09:55.5]", 595'500},
        {3, "[%clk 0:09:50]", 590'000},
    };
    ASSERT_EQ(read[0].MoveComments.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TMoveComment& comment = read[0].MoveComments[i];
        EXPECT_EQ(comment.After, expected[i].after);
        EXPECT_EQ(comment.Text, expected[i].text);
        int64_t ms = -1;
        EXPECT_TRUE(ReadClockComment(comment.Text, ms));
        EXPECT_EQ(ms, expected[i].ms);
    }
}

}  // namespace
