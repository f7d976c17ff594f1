// Random games played by the rules, written and read back: the same games,
// tags and moves, whether a file holds one game or many.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game_record.h"
#include "random_games.h"

namespace {

void ExpectSameGames(const std::vector<TGameRecord>& read, const std::vector<TGameRecord>& games) {
    ASSERT_EQ(read.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(read[i].Moves, games[i].Moves) << "game " << i;
        EXPECT_EQ(read[i].Result, games[i].Result) << "game " << i;
        ASSERT_EQ(read[i].Tags.size(), games[i].Tags.size()) << "game " << i;
        for (size_t t = 0; t < games[i].Tags.size(); ++t) {
            EXPECT_EQ(read[i].Tags[t].Name, games[i].Tags[t].Name);
            EXPECT_EQ(read[i].Tags[t].Value, games[i].Tags[t].Value);
        }
    }
}

TEST(RoundTrip, RandomGamesComeBackUnchanged) {
    const struct {
        const char* what;
        TRandomGameOptions options;
        int games;
    } kinds[] = {
        {"played to the end", {0.02, 2000, true}, 200},
        {"many passes", {0.3, 2000, true}, 50},
        {"stopped anywhere, as resigned games", {0.02, 400, false}, 200},
    };
    std::mt19937 random(20241226);
    for (const auto& kind : kinds) {
        std::vector<TGameRecord> games;
        for (int i = 0; i < kind.games; ++i) {
            games.push_back(MakeRandomGame(random, kind.options));
        }
        std::vector<TGameRecord> read;
        TRecordError error;
        ASSERT_TRUE(ReadGameRecords(WriteGameRecords(games), read, error))
            << kind.what << ": " << error.Message;
        ExpectSameGames(read, games);
    }
}

// Each game alone, and its move text through ReadMoveText.
TEST(RoundTrip, OneGameAtATimeAndMoveTextAlone) {
    std::mt19937 random(7);
    for (int i = 0; i < 100; ++i) {
        const TGameRecord game = MakeRandomGame(random);
        const std::string text = WriteGameRecords({game});
        std::vector<TGameRecord> read;
        TRecordError error;
        ASSERT_TRUE(ReadGameRecords(text, read, error)) << error.Message;
        ExpectSameGames(read, {game});
        std::vector<int32_t> moves;
        ASSERT_TRUE(ReadMoveText(text.substr(text.find("\n\n") + 2), moves, error))
            << error.Message;
        EXPECT_EQ(moves, game.Moves);
    }
}

// What the writer gives it writes again byte for byte.
TEST(RoundTrip, WritingWhatWasReadGivesTheSameText) {
    std::mt19937 random(99);
    std::vector<TGameRecord> games;
    for (int i = 0; i < 50; ++i) {
        games.push_back(MakeRandomGame(random));
    }
    const std::string text = WriteGameRecords(games);
    std::vector<TGameRecord> read;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(text, read, error)) << error.Message;
    EXPECT_EQ(WriteGameRecords(read), text);
}

}  // namespace
