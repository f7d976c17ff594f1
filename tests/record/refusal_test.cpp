// Every kind of text the reader refuses, with the message a player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_record.h"

namespace {

const std::string kOnlinePlayersHead = "[White \"abeke93\"]\n[Black \"maks95\"]\n\n";
// The tail of the message for a token that does not have the form of a move. Tests put the place
// and the quoted token in front of it.
const std::string kBadMove =
    " — это не ход: ход пишется двумя цифрами от 1 до 9, например 87, 68X или 87(10), а "
    "пропуск хода — --.";

// One text to refuse and everything the error must say about it.
struct Refusal {
    const char* what;
    std::string text;
    // Counted from 1 within the text; 0 when the text as a whole is refused and no game is to
    // blame.
    int32_t game;
    // The number White's and Black's moves share, so the third single move belongs to 2; 0 when
    // the trouble is in the tag lines or in the whole text.
    int32_t moveNumber;
    // The offending piece of text as written; empty when the text simply ends too early or is
    // refused as a whole.
    std::string token;
    std::string message;
};

void ExpectRefused(const Refusal& c) {
    // Starts with one record in it, so finding it empty afterwards proves that the reader cleared
    // it. The checks are EXPECTs, so one bad case does not hide the rest of the table.
    std::vector<TGameRecord> games(1);
    TRecordError error;
    EXPECT_FALSE(ReadGameRecords(c.text, games, error)) << c.what;
    EXPECT_TRUE(games.empty()) << c.what;
    EXPECT_EQ(error.Game, c.game) << c.what;
    EXPECT_EQ(error.MoveNumber, c.moveNumber) << c.what;
    EXPECT_EQ(error.Token, c.token) << c.what;
    EXPECT_EQ(error.Message, c.message) << c.what;
}

TEST(RecordRefusal, MovesThatDisagreeWithTheRules) {
    const std::string p = "Партия 1 (abeke93 – maks95), ";
    const Refusal cases[] = {
        {"landing cell, second game of the file",
         "[White \"a\"]\n\n1. 87(10) 1-0\n\n" + kOnlinePlayersHead +
             "1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 67X 25 0-1",
         2, 4, "67X",
         "Партия 2 (abeke93 – maks95), ход 4: «67X» — последний шар падает в лунку 8, а не 7."},
        {"claim not marked",
         kOnlinePlayersHead + "1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68 25 0-1", 1, 4, "68",
         p + "ход 4: «68» — этот ход заводит туз в лунке 8, а в записи нет X."},
        {"claim marked on a plain move", kOnlinePlayersHead + "1. 87(10) 87(10) 2. 22X 0-1", 1, 2,
         "22X", p + "ход 2: «22X» — этот ход не заводит туз, а в записи стоит X."},
        {"wrong base", kOnlinePlayersHead + "1. 87(12) *", 1, 1, "87(12)",
         p + "ход 1: «87(12)» — после этого хода в базе 10 шаров, а не 12."},
        {"base on a move that takes nothing", kOnlinePlayersHead + "1. 87(10) 87(10) 2. 22(2) *", 1,
         2, "22(2)",
         p + "ход 2: «22(2)» — этот ход не берёт чётного числа шаров, а в записи стоит база (2)."},
        {"empty cell", kOnlinePlayersHead + "1. 87(10) 77 *", 1, 1, "77",
         p + "ход 1: «77» — в лунке 7 у чёрных нет ни одного шара, ходить ею нельзя."},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c);
    }
}

// Here the form of a token, or the place of a move number, is wrong whatever the position. 87(010)
// is refused although its base would be the right one, and 87(163) is malformed, not merely a
// wrong base, because there are 162 balls in all. After two single moves the next number is 2, so
// a "3." there is reported under move 2.
TEST(RecordRefusal, MalformedTokensAndMoveNumbers) {
    const std::string p = "Партия 1 (abeke93 – maks95), ход ";
    const Refusal cases[] = {
        {"one digit", kOnlinePlayersHead + "1. 8 *", 1, 1, "8", p + "1: «8»" + kBadMove},
        {"three digits", kOnlinePlayersHead + "1. 870 *", 1, 1, "870", p + "1: «870»" + kBadMove},
        {"cell 0", kOnlinePlayersHead + "1. 08 *", 1, 1, "08", p + "1: «08»" + kBadMove},
        {"small x", kOnlinePlayersHead + "1. 87x(10) *", 1, 1, "87x(10)",
         p + "1: «87x(10)»" + kBadMove},
        {"open base", kOnlinePlayersHead + "1. 87(10 *", 1, 1, "87(10",
         p + "1: «87(10»" + kBadMove},
        {"leading zero", kOnlinePlayersHead + "1. 87(010) *", 1, 1, "87(010)",
         p + "1: «87(010)»" + kBadMove},
        {"more than all balls", kOnlinePlayersHead + "1. 87(163) *", 1, 1, "87(163)",
         p + "1: «87(163)»" + kBadMove},
        {"X after the base", kOnlinePlayersHead + "1. 87(10)X *", 1, 1, "87(10)X",
         p + "1: «87(10)X»" + kBadMove},
        {"another game's notation", kOnlinePlayersHead + "1. e4 e5 *", 1, 1, "e4",
         p + "1: «e4»" + kBadMove},
        {"a variation", kOnlinePlayersHead + "1. 87(10) (87(10)) *", 1, 1, "(87(10))",
         p + "1: «(87(10))»" + kBadMove},
        {"two dots", kOnlinePlayersHead + "1.. 87(10) *", 1, 1, "1..", p + "1: «1..»" + kBadMove},
        {"skipped number", kOnlinePlayersHead + "1. 87(10) 87(10) 3. 22 *", 1, 2, "3.",
         p + "2: «3.» — на этом месте ожидается «2.» или ход белых."},
        {"Black's move missing", kOnlinePlayersHead + "1. 87(10) 2. 22 *", 1, 1, "2.",
         p + "1: «2.» — на этом месте ожидается «1...» или ход чёрных."},
        {"continuation before White", kOnlinePlayersHead + "1... 87(10) *", 1, 1, "1...",
         p + "1: «1...» — на этом месте ожидается «1.» или ход белых."},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c);
    }
}

// When the text stops between moves, the error carries the number of the move that would come
// next: 2 after two single moves, 1 after one. An open quote at the end of the text counts as a
// cut tag, while a closed bracket without quotes is a bad tag even on the last line.
TEST(RecordRefusal, CutOffAndBrokenText) {
    const std::string p = "Партия 1 (abeke93 – maks95)";
    const std::string noResult = "нет результата партии (1-0, 0-1, 1/2-1/2 или *)";
    // The NUL case passes the length 12 (nine characters, the NUL, two more), since a string built
    // from the literal alone would end at the NUL. In the Latin-1 case the byte EF opens a
    // three-byte UTF-8 sequence, and the plain "s" after it cannot continue one. Both refuse the
    // whole text, so their game number is 0 even after good tags.
    const Refusal cases[] = {
        {"no result at the end", kOnlinePlayersHead + "1. 87(10) 87(10)\n", 1, 2, "",
         p + ", ход 2: запись партии обрывается: в конце " + noResult + "."},
        {"tags and nothing else", kOnlinePlayersHead, 1, 0, "",
         p + ": запись партии обрывается после строк заголовка: нет ни ходов, ни результата."},
        {"next game begins before a result", kOnlinePlayersHead + "1. 87(10)\n\n[White \"x\"]\n\n*",
         1, 1, "[White \"x\"]",
         p + ", ход 1: «[White \"x\"]» — " + noResult +
             " перед строкой заголовка следующей партии, запись партии оборвана."},
        {"tag cut by the end", "[White \"abe", 1, 0, "[White \"abe",
         "Партия 1: «[White \"abe» — строка заголовка обрывается вместе с текстом, запись не "
         "закончена."},
        {"comment cut by the end", kOnlinePlayersHead + "1. 87(10) {unfinished", 1, 1,
         "{unfinished",
         p + ", ход 1: «{unfinished» — комментарий не закрыт знаком «}» до конца текста, запись "
             "обрывается."},
        {"tag without quotes", "[White abeke]\n\n*", 1, 0, "[White abeke]",
         "Партия 1: «[White abeke]» — это не строка заголовка: она пишется так: [Имя "
         "\"значение\"]."},
        {"bad tag on the last line", "[White abeke]", 1, 0, "[White abeke]",
         "Партия 1: «[White abeke]» — это не строка заголовка: она пишется так: [Имя "
         "\"значение\"]."},
        {"tag without its bracket", "[White \"x\"\n[Black \"y\"]\n\n*", 1, 0, "[White \"x\"",
         "Партия 1: «[White \"x\"» — это не строка заголовка: она пишется так: [Имя "
         "\"значение\"]."},
        {"NUL byte", kOnlinePlayersHead + std::string("1. 87(10)\0 *", 12), 0, 0, "",
         "Это не текстовая запись партий: в строке 4 стоит нулевой байт, какие бывают только в "
         "двоичных файлах."},
        {"Latin-1 name", "[White \"Ma\xEFs\"]\n\n*", 0, 0, "",
         "Текст записан не в кодировке UTF-8: в строке 1 стоит байт, которого в UTF-8 быть не "
         "может."},
        {"empty text", "", 0, 0, "", "В тексте нет ни одной партии."},
        {"only comments", "  {nothing} ; here\n", 0, 0, "", "В тексте нет ни одной партии."},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(c);
    }
}

// Bare move text belongs to no game: the error's game number stays 0, and the message opens with
// the move instead of a game and its players. Tag lines are refused outright, and after a result
// not even a second result may follow.
TEST(RecordRefusal, MoveTextAlone) {
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"[White \"x\"] 87(10)",
         "Ход 1: «[White \"x\"]» — строк заголовка здесь быть не может, нужны только ходы."},
        {"87(10) * 87(10)",
         "Ход 1: «87(10)» — после результата партии текст продолжаться не может."},
        {"87(10) 1-0 *", "Ход 1: «*» — после результата партии текст продолжаться не может."},
        {"87(10) 88", "Ход 1: «88» — последний шар падает в лунку 7, а не 8."},
        {"87(10) {",
         "Ход 1: «{» — комментарий не закрыт знаком «}» до конца текста, запись обрывается."},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so an empty list afterwards shows that a refusal drops both the old
        // contents and the moves read before the error.
        std::vector<int32_t> moves = {1};
        TRecordError error;
        EXPECT_FALSE(ReadMoveText(c.text, moves, error)) << c.text;
        EXPECT_TRUE(moves.empty()) << c.text;
        EXPECT_EQ(error.Game, 0) << c.text;
        EXPECT_EQ(error.Message, c.message) << c.text;
    }
}

// Long names and tokens are cut in the message, never inside a letter.
TEST(RecordRefusal, LongNamesAndTokensAreShortened) {
    const std::string name(60, 'n');
    // 302 characters, past both limits checked below. The run of X also breaks the form of a move,
    // so the refusal ends in kBadMove.
    const std::string token = "87" + std::string(300, 'X');
    const std::string text = "[White \"" + name + "\"]\n[Black \"Ёжик\"]\n\n1. " + token + " *";
    std::vector<TGameRecord> games;
    TRecordError error;
    ASSERT_FALSE(ReadGameRecords(text, games, error));
    // Name and token are each cut to 40 characters plus an ellipsis; for the token that is "87"
    // and 38 of the X's. The short name of Black stays whole.
    EXPECT_EQ(error.Message, "Партия 1 (" + std::string(40, 'n') + "… – Ёжик), ход 1: «87" +
                                 std::string(38, 'X') + "…»" + kBadMove);
    // The error's own copy of the token has a separate, longer limit of 200 and gets no ellipsis.
    EXPECT_EQ(error.Token, token.substr(0, 200));
}

}  // namespace
