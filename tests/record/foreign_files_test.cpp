// Files from elsewhere: other encodings, games without a result, captures
// written without their base; and saving one game into a file of many.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_record.h"
#include "record_collection.h"
#include "record_texts.h"
#include "text_encoding.h"

namespace {

using namespace std::string_literals;

// The name "Иванов Пётр" and the event "Турнир в Алматы", byte by byte.
const std::string kName1251 = "\xC8\xE2\xE0\xED\xEE\xE2 \xCF\xB8\xF2\xF0";
const std::string kNameKoi8 = "\xE9\xD7\xC1\xCE\xCF\xD7 \xF0\xA3\xD4\xD2";
const std::string kEvent1251 = "\xD2\xF3\xF0\xED\xE8\xF0 \xE2 \xC0\xEB\xEC\xE0\xF2\xFB";
const std::string kEventKoi8 = "\xF4\xD5\xD2\xCE\xC9\xD2 \xD7 \xE1\xCC\xCD\xC1\xD4\xD9";

// UTF-16 with its byte-order mark, from code units the compiler made.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Head(const std::string& white, const std::string& event) {
    return "[Event \"" + event + "\"]\n[White \"" + white + "\"]\n[Black \"B\"]\n\n";
}

TEST(TextEncoding, DetectedUtf8FirstThenByteOrderMarkThenCyrillic) {
    const struct {
        const char* what;
        std::string bytes;
        ETextEncoding encoding;
    } cases[] = {
        {"ASCII", "1. 87(10) *", ETextEncoding::Utf8},
        {"UTF-8 Cyrillic", "[White \"Иванов\"]", ETextEncoding::Utf8},
        {"UTF-8 with a NUL byte", "a\0b"s, ETextEncoding::Utf8},
        {"UTF-16 LE", Utf16(u"[White \"Иванов\"]", false), ETextEncoding::Utf16Le},
        {"UTF-16 BE", Utf16(u"[White \"Иванов\"]", true), ETextEncoding::Utf16Be},
        {"1251 name", Head(kName1251, "x"), ETextEncoding::Windows1251},
        {"KOI8-R name", Head(kNameKoi8, "x"), ETextEncoding::Koi8R},
        {"1251 event", Head("A", kEvent1251), ETextEncoding::Windows1251},
        {"KOI8-R event", Head("A", kEventKoi8), ETextEncoding::Koi8R},
        {"1251 capitals", "[White \"\xC8\xC2\xC0\xCD\xCE\xC2\"]", ETextEncoding::Windows1251},
        {"KOI8-R capitals", "[White \"\xE9\xF7\xE1\xEE\xEF\xF7\"]", ETextEncoding::Koi8R},
        {"1251 quotes and number sign", "\xAB\xCA\xF3\xE1\xEE\xEA\xBB \xB9 5",
         ETextEncoding::Windows1251},
        {"Latin-1 inside a Latin word", "[White \"Ma\xEFs\"]", ETextEncoding::Unknown},
        {"Latin-1 letters after a Latin one", "T\xFF\xFE", ETextEncoding::Unknown},
        {"box drawing only", "\x80\x81\x82\x83", ETextEncoding::Unknown},
        {"binary", "\x01\xC8\xE2\0\xE0"s, ETextEncoding::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.what;
    }
}

TEST(TextEncoding, FilesInOtherEncodingsReadAsTheirUtf8) {
    const std::string moves = "1. 87(10) 87(10) 2. 22 *\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"Windows-1251", Head(kName1251, kEvent1251) + moves},
        {"KOI8-R", Head(kNameKoi8, kEventKoi8) + moves},
        {"UTF-16 LE", Utf16(u"[Event \"Турнир в Алматы\"]\n[White \"Иванов Пётр\"]\n[Black "
                            u"\"B\"]\n\n1. 87(10) 87(10) 2. 22 *\n",
                            false)},
        {"UTF-16 BE", Utf16(u"[Event \"Турнир в Алматы\"]\r\n[White \"Иванов Пётр\"]\r\n[Black "
                            u"\"B\"]\r\n\r\n1. 87(10) 87(10) 2. 22 *\r\n",
                            true)},
    };
    for (const auto& c : cases) {
        std::vector<TGameRecord> games;
        std::vector<TRecordError> refused;
        TRecordError error;
        ASSERT_TRUE(ReadReadableGames(c.bytes, games, refused, error)) << c.what << error.Message;
        ASSERT_EQ(games.size(), 1u) << c.what;
        EXPECT_EQ(games[0].Tag("White"), "Иванов Пётр") << c.what;
        EXPECT_EQ(games[0].Tag("Event"), "Турнир в Алматы") << c.what;
        EXPECT_EQ(games[0].Moves, (std::vector<int32_t>{8, 8, 2})) << c.what;
        EXPECT_TRUE(ReadGameRecords(c.bytes, games, error)) << c.what << error.Message;
    }
    // Characters beyond the first plane come in two UTF-16 units.
    std::vector<int32_t> read;
    TRecordError error;
    EXPECT_TRUE(ReadMoveText(Utf16(u"87(10) {\U0001F600} 87(10)", false), read, error))
        << error.Message;
    EXPECT_EQ(read, (std::vector<int32_t>{8, 8}));
}

TEST(TextEncoding, BrokenUtf16AndUnknownBytesAreRefused) {
    const std::string brokenUtf16 =
        "Текст начинается знаком кодировки UTF-16, но дальше записан не в ней: он обрывается "
        "посреди знака или испорчен.";
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"odd length", Utf16(u"1. 87(10) *", false) + "x", brokenUtf16},
        {"lone high surrogate", Utf16(u"1. 87(10) *", true) + "\xD8\x00"s, brokenUtf16},
        {"lone low surrogate", Utf16(u"1. ", false) + "\x00\xDC"s + Utf16(u"*", false).substr(2),
         brokenUtf16},
        {"Latin-1", "[White \"Ma\xEFs\"]\n\n*",
         "Текст записан не в кодировке UTF-8: в строке 1 стоит байт, которого в UTF-8 быть не "
         "может."},
        {"binary", "\xC8\xE2\xE0\n\0"s,
         "Это не текстовая запись партий: в строке 2 стоит нулевой байт, какие бывают только в "
         "двоичных файлах."},
    };
    for (const auto& c : cases) {
        std::vector<TGameRecord> games;
        std::vector<TRecordError> refused;
        TRecordError error;
        EXPECT_FALSE(ReadReadableGames(c.bytes, games, refused, error)) << c.what;
        EXPECT_EQ(error.Message, c.message) << c.what;
    }
}

TEST(ForeignRecords, CapturesWithoutTheirBaseReadFromThePosition) {
    const std::string bare =
        "1. 87 87 2. 22 99 3. 23 12 4. 68X 25 5. 79 36 6. 78 93 0-1 {a comment}\n";
    const std::vector<TGameRecord> games = ReadGoodRecords(kPlayersHead + bare);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Moves, kOnlineMoves);
    // Written again, every base is there.
    EXPECT_EQ(WriteGameRecords(games),
              kPlayersHead +
                  "1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68X 25 5. 79 36(26) 6. 78 93(42)\n"
                  "0-1 {a comment}\n");

    // A base that is written must still be the right one.
    std::vector<TGameRecord> refusedGames;
    TRecordError error;
    EXPECT_FALSE(ReadGameRecords(kPlayersHead + "1. 87 87(12) *", refusedGames, error));
    EXPECT_EQ(error.Message,
              "Партия 1 (A – B), ход 1: «87(12)» — после этого хода в базе 10 шаров, а не 12.");
}

TEST(ForeignRecords, GamesWithoutAResultReadAsUnfinished) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::vector<int32_t>> moves;  // of each game read, all of them "*"
    } cases[] = {
        {"at the end of the text", kPlayersHead + "1. 87(10) 87(10)", {{8, 8}}},
        {"with a comment at the end", kPlayersHead + "1. 87(10) {left} ", {{8}}},
        {"before the next game",
         kPlayersHead + "1. 87(10)\n\n" + kPlayersHead + "1. 87(10) 87(10)",
         {{8}, {8, 8}}},
    };
    for (const auto& c : cases) {
        std::vector<TGameRecord> games;
        std::vector<TRecordError> refused;
        TRecordError error;
        ASSERT_TRUE(ReadReadableGames(c.text, games, refused, error)) << c.what << error.Message;
        EXPECT_TRUE(refused.empty()) << c.what;
        ASSERT_EQ(games.size(), c.moves.size()) << c.what;
        for (size_t i = 0; i < games.size(); ++i) {
            EXPECT_EQ(games[i].Moves, c.moves[i]) << c.what;
            EXPECT_EQ(games[i].Result, "*") << c.what;
            EXPECT_EQ(games[i].FileNumber, static_cast<int32_t>(i + 1)) << c.what;
        }
    }
    // Tag lines and nothing after them are still no game.
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    EXPECT_FALSE(ReadReadableGames(kPlayersHead, games, refused, error));
}

// Three games: the first and third read, the second breaks on a move.
const std::string kFirst = "[White \"A\"]\n[Black \"B\"]\n\n1. 87(10) 1-0 {first}\n\n";
const std::string kBroken = "[White \"C\"]\n[Black \"D\"]\n\n1. 88 0-1\n\n";
const std::string kThird = "; a note\n[White \"E\"]\n[Black \"F\"]\n\n1. 87(10) 87(10) *\n";

TGameRecord NewGame() {
    TGameRecord game;
    game.Tags = {{"White", "G"}, {"Black", "H"}};
    game.Moves = {2, 2};
    return game;
}

std::vector<TGameRecord> ReadAll(const std::string& text, size_t refusedCount) {
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    EXPECT_TRUE(ReadReadableGames(text, games, refused, error)) << error.Message;
    EXPECT_EQ(refused.size(), refusedCount);
    return games;
}

TEST(RecordCollection, TheOtherGamesStayAsTheyWereWritten) {
    TRecordCollection collection;
    ASSERT_TRUE(ReadRecordCollection(kFirst + kBroken + kThird, collection));
    EXPECT_EQ(collection.GameCount, 3);
    ASSERT_EQ(collection.Games.size(), 2u);
    const std::string written = WriteGameRecords({NewGame()});

    EXPECT_EQ(WithGameReplaced(collection, 1, NewGame()),
              kFirst + kBroken + "; a note\n" + written);
    EXPECT_EQ(WithGameReplaced(collection, 0, NewGame()), written + "\n" + kBroken + kThird);
    const std::string added = WithGameAdded(collection, NewGame());
    EXPECT_EQ(added, kFirst + kBroken + kThird + "\n" + written);
    const std::vector<TGameRecord> games = ReadAll(added, 1);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].ResultComment, "first");
    EXPECT_EQ(games[2].Tag("White"), "G");
    EXPECT_EQ(games[2].Moves, (std::vector<int32_t>{2, 2}));
}

TEST(RecordCollection, TheOpenedGameIsFoundByItsTagsMovesAndResult) {
    TRecordCollection collection;
    ASSERT_TRUE(ReadRecordCollection(kFirst + kBroken + kThird, collection));
    TGameRecord opened;
    opened.Tags = {{"Black", "F"}, {"White", "E"}};
    opened.Moves = {8, 8};
    opened.Result = "*";
    const struct {
        const char* what;
        void (*change)(TGameRecord&);
        int32_t found;
    } cases[] = {
        {"as opened", [](TGameRecord&) {}, 1},
        {"fewer tags", [](TGameRecord& g) { g.Tags.pop_back(); }, 1},
        {"another name", [](TGameRecord& g) { g.Tags[0].Value = "X"; }, -1},
        {"a tag the file lacks",
         [](TGameRecord& g) {
             g.Tags.push_back({"Round", "1"});
         },
         -1},
        {"other moves", [](TGameRecord& g) { g.Moves.pop_back(); }, -1},
        {"another result", [](TGameRecord& g) { g.Result = "1-0"; }, -1},
    };
    for (const auto& c : cases) {
        TGameRecord changed = opened;
        c.change(changed);
        EXPECT_EQ(FindOpenedGame(collection, changed), c.found) << c.what;
    }
}

TEST(RecordCollection, AFileInAnotherEncodingIsKeptInUtf8) {
    TRecordCollection collection;
    ASSERT_TRUE(ReadRecordCollection(
        Head(kName1251, "x") + "1. 87(10) *\n\n" + Head("A", kEvent1251) + "1. 87(10) *\n",
        collection));
    ASSERT_EQ(collection.GameCount, 2);
    const std::vector<TGameRecord> games = ReadAll(WithGameReplaced(collection, 1, NewGame()), 0);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Tag("White"), "Иванов Пётр");
    EXPECT_EQ(games[1].Tag("White"), "G");

    TRecordCollection none;
    EXPECT_FALSE(ReadRecordCollection("not a record", none));
    EXPECT_FALSE(ReadRecordCollection("\xFF\xFEx", none));
}

}  // namespace
