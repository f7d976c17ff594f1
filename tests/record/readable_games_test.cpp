// Files from elsewhere: games that go on after the position where these
// rules end them are read whole, and a file of several games gives the
// games that read and one refusal for each of the others.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game_record.h"
#include "game_replay.h"
#include "random_games.h"
#include "record_texts.h"

namespace {

TGameReplay Replayed(const std::vector<int32_t>& moves) {
    TGameReplay replay;
    for (const int32_t number : moves) {
        replay.Play(number);
    }
    return replay;
}

// Seeded random games that the rules end in a draw (81 balls in one base,
// the other row empty) and that go on for `after` moves, as on servers
// that play such positions out.
std::vector<TGameRecord> GamesPlayedOnAfterADraw(int count, int32_t after) {
    std::mt19937 random(148);
    TRandomGameOptions options;
    options.MovesAfterEnd = after;
    std::vector<TGameRecord> games;
    while (static_cast<int>(games.size()) < count) {
        TGameRecord game = MakeRandomGame(random, options);
        const TGameReplay replay = Replayed(game.Moves);
        if (replay.EndedAfter() >= 0 &&
            StateGameResult(replay.PositionAfter(replay.EndedAfter())) == 3) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

TEST(ReadableGames, MovesAfterTheRulesEndAreReadAndWrittenBackAsTheyStand) {
    const std::vector<TGameRecord> games = GamesPlayedOnAfterADraw(8, 12);
    const std::string text = WriteGameRecords(games);
    std::vector<TGameRecord> read;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(text, read, error)) << error.Message;
    ASSERT_EQ(read.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(read[i].Moves, games[i].Moves);
        const TGameReplay replay = Replayed(read[i].Moves);
        EXPECT_EQ(replay.EndedAfter(), replay.Moves() - 12);
        EXPECT_EQ(StateGameResult(replay.PositionAfter(replay.EndedAfter())), 3);
    }
    EXPECT_EQ(WriteGameRecords(read), text);
}

// Seven games: the second breaks on a move and the fourth on a tag line;
// the fifth and the seventh, whose moves end without a result before the
// next game and at the end of the text, read as unfinished.
const std::string kMixedFile =
    kPlayersHead + "1. 87(10) 87(10) 1-0\n\n" +                             // 1
    "[White \"C\"]\n[Black \"D\"]\n\n1. 87(10) 88 2. 22 0-1 {чужой}\n\n" +  // 2
    kPlayersHead + "1. 87(10) * {своё}\n\n" +                               // 3
    "[White C]\n[Black \"D\"]\n\n1. 87(10) *\n\n" +                         // 4
    "[White \"E\"]\n\n1. 87(10)\n\n" +                                      // 5
    "[White \"F\"]\n\n1. 87(10) 87(10) 2. 22 *\n\n" +                       // 6
    "[White \"G\"]\n\n1. 87(10)\n";                                         // 7

TEST(ReadableGames, RefusedGamesAreNamedAndTheOthersRead) {
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    ASSERT_TRUE(ReadReadableGames(kMixedFile, games, refused, error)) << error.Message;

    ASSERT_EQ(games.size(), 5u);
    const struct {
        int32_t number;
        std::string white;
        std::vector<int32_t> moves;
        std::string comment;
        std::string result;
    } kept[] = {{1, "A", {8, 8}, "", "1-0"},
                {3, "A", {8}, "своё", "*"},
                {5, "E", {8}, "", "*"},
                {6, "F", {8, 8, 2}, "", "*"},
                {7, "G", {8}, "", "*"}};
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].FileNumber, kept[i].number);
        EXPECT_EQ(games[i].Result, kept[i].result) << "game " << kept[i].number;
        EXPECT_EQ(games[i].Tag("White"), kept[i].white);
        EXPECT_EQ(games[i].Moves, kept[i].moves);
        EXPECT_EQ(games[i].ResultComment, kept[i].comment) << "game " << kept[i].number;
    }

    const struct {
        int32_t game;
        int32_t move;
        std::string token;
        std::string message;
    } expected[] = {
        {2, 1, "88", "Партия 2 (C – D), ход 1: «88» — последний шар падает в лунку 7, а не 8."},
        {4, 0, "[White C]",
         "Партия 4: «[White C]» — это не строка заголовка: она пишется так: [Имя \"значение\"]."},
    };
    ASSERT_EQ(refused.size(), std::size(expected));
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i].Game, expected[i].game);
        EXPECT_EQ(refused[i].MoveNumber, expected[i].move);
        EXPECT_EQ(refused[i].Token, expected[i].token);
        EXPECT_EQ(refused[i].Message, expected[i].message);
    }

    // The strict reader, the kept game's, still refuses the file at its
    // first refused game.
    ASSERT_FALSE(ReadGameRecords(kMixedFile, games, error));
    EXPECT_TRUE(games.empty());
    EXPECT_EQ(error.Message, expected[0].message);
}

TEST(ReadableGames, AFileIsRefusedOnlyWhenNoGameReads) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"every game refused", kPlayersHead + "1. 88 *\n\n" + kPlayersHead + "1. 87(12) *\n",
         "Партия 1 (A – B), ход 1: «88» — последний шар падает в лунку 7, а не 8."},
        {"no game", "{только комментарий}\n", "В тексте нет ни одной партии."},
        {"a binary file", kPlayersHead + "1. 87(10) *\n" + std::string(1, '\0'),
         "Это не текстовая запись партий: в строке 5 стоит нулевой байт, какие бывают только в "
         "двоичных файлах."},
    };
    for (const auto& c : cases) {
        std::vector<TGameRecord> games(1);
        std::vector<TRecordError> refused(1);
        TRecordError error;
        EXPECT_FALSE(ReadReadableGames(c.text, games, refused, error)) << c.what;
        EXPECT_TRUE(games.empty()) << c.what;
        EXPECT_EQ(error.Message, c.message) << c.what;
    }
}

// A game whose tags break is skipped to its result even when tag lines of
// its own follow the broken one; the next game reads.
TEST(ReadableGames, ARefusedGameIsSkippedToItsResult) {
    const std::string text = "[White \"A\"]\n[Bad\n[Black \"B\"]\n\n1. 87(10) 88 0-1\n\n" +
                             kPlayersHead + "1. 87(10) 1-0\n";
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    ASSERT_TRUE(ReadReadableGames(text, games, refused, error)) << error.Message;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].FileNumber, 2);
    EXPECT_EQ(games[0].Moves, std::vector<int32_t>{8});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].Game, 1);
}

}  // namespace
