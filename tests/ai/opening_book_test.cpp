// The opening book: its moves, its file written and read back, every kind
// of malformed file refused with its reason, and the book built into the
// program.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "built_in_book.h"
#include "opening_book.h"

namespace {

TGameState PlayedFromStart(std::initializer_list<int32_t> moves, ERules rules = ERules::Program) {
    TGameState state = TGameState::Start(rules);
    for (const int32_t move : moves) {
        PlayStateMove(state, move);
    }
    return state;
}

// A small book: both sides to move, both rules, a tuz claimed.
TOpeningBook SmallBook() {
    TOpeningBook book;
    EXPECT_TRUE(book.Set(PlayedFromStart({}), {7, 3}));
    EXPECT_TRUE(book.Set(PlayedFromStart({7}), {7}));
    EXPECT_TRUE(book.Set(PlayedFromStart({}, ERules::Tournament), {7}));
    EXPECT_TRUE(book.Set(PlayedFromStart({7, 7, 3}), {1, 2, 9}));
    book.SetDepth(3);
    return book;
}

// The header's fields, as the format lays them out.
constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kDepthAt = 10;
constexpr std::size_t kReservedAt = 11;
constexpr std::size_t kCountAt = 12;
constexpr std::size_t kChecksumAt = 16;
constexpr std::size_t kEntriesAt = 20;

// The file with its checksum made to agree with its entries again, so
// that a fault past the checksum shows.
std::string Resealed(std::string bytes) {
    uint32_t hash = 2166136261u;
    for (std::size_t i = kEntriesAt; i < bytes.size(); ++i) {
        hash = (hash ^ static_cast<uint8_t>(bytes[i])) * 16777619u;
    }
    for (int32_t i = 0; i < 4; ++i) {
        bytes[kChecksumAt + i] = static_cast<char>((hash >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string WithCount(std::string bytes, uint32_t count) {
    for (int32_t i = 0; i < 4; ++i) {
        bytes[kCountAt + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The file of a one-entry book at the start, with `change` made to its
// entry's bytes (the key's 22, the count, the moves) and resealed.
std::string OneEntry(const std::function<void(std::string& entry)>& change) {
    TOpeningBook book;
    EXPECT_TRUE(book.Set(PlayedFromStart({}), {5, 6}));
    std::string bytes = WriteBook(book);
    std::string entry = bytes.substr(kEntriesAt);
    change(entry);
    return Resealed(bytes.substr(0, kEntriesAt) + entry);
}

TEST(OpeningBookTest, HoldsItsPositionsMovesBestFirstAndNoOther) {
    const TOpeningBook book = SmallBook();
    EXPECT_EQ(book.Size(), 4u);
    EXPECT_EQ(book.Moves(PlayedFromStart({})), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(book.Moves(PlayedFromStart({7, 7, 3})), (std::vector<int32_t>{1, 2, 9}));
    EXPECT_TRUE(book.Moves(PlayedFromStart({7, 7})).empty());
    // The same counts by the other rules, or with the other side to move,
    // are other positions.
    EXPECT_EQ(book.Moves(PlayedFromStart({}, ERules::Tournament)), (std::vector<int32_t>{7}));
    TGameState otherSide = PlayedFromStart({});
    otherSide.ToMove = 2;
    EXPECT_TRUE(book.Moves(otherSide).empty());

    std::mt19937_64 random(1);
    std::map<int32_t, int32_t> chosen;
    for (int32_t i = 0; i < 200; ++i) {
        ++chosen[book.Choose(PlayedFromStart({7, 7, 3}), random)];
    }
    EXPECT_EQ(chosen.size(), 3u) << "every equal choice comes up";
    EXPECT_EQ(chosen.count(0), 0u);
    EXPECT_EQ(book.Choose(PlayedFromStart({7, 7}), random), 0) << "a position outside the book";
}

TEST(OpeningBookTest, RefusesMovesThatAreNotTheSideToMovesCells) {
    TOpeningBook book;
    const TGameState afterSeven =
        PlayedFromStart({7, 7});  // the mover's cell 7 holds a ball, cells ok
    TGameState emptied = PlayedFromStart({});
    emptied.Cells[PlayerPit[1][4]] = 0;
    emptied.Bases[1] = 9;
    struct TCase {
        const char* What;
        TGameState State;
        std::vector<int32_t> Moves;
    };
    const TCase cases[] = {
        {"no move", afterSeven, {}},
        {"a cell number out of range", afterSeven, {0}},
        {"the same cell twice", afterSeven, {3, 3}},
        {"an empty cell", emptied, {4}},
        {"a position of 163 balls",
         [] {
             TGameState state = PlayedFromStart({});
             state.Bases[2] = 1;
             return state;
         }(),
         {1}},
    };
    for (const TCase& test : cases) {
        EXPECT_FALSE(book.Set(test.State, test.Moves)) << test.What;
    }
    EXPECT_TRUE(book.Empty());
    EXPECT_TRUE(book.Set(emptied, {5}));
}

TEST(OpeningBookTest, ReadsBackWhatItWrote) {
    const TOpeningBook book = SmallBook();
    const std::string bytes = WriteBook(book);
    TOpeningBook read;
    ASSERT_EQ(ReadBook(bytes, read), EBookError::None);
    EXPECT_EQ(read.Entries(), book.Entries());
    EXPECT_EQ(read.Depth(), 3);
    EXPECT_EQ(WriteBook(read), bytes);

    TOpeningBook empty;
    ASSERT_EQ(ReadBook(WriteBook(TOpeningBook()), empty), EBookError::None);
    EXPECT_TRUE(empty.Empty());
}

TEST(OpeningBookTest, RefusesAMalformedFileWithItsReason) {
    const std::string good = WriteBook(SmallBook());
    const std::string start = WriteBook([] {
        TOpeningBook book;
        book.Set(PlayedFromStart({}), {5, 6});
        return book;
    }());
    auto changed = [&good](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    struct TCase {
        const char* What;
        std::string Bytes;
        EBookError Error;
    };
    const TCase cases[] = {
        {"nothing", "", EBookError::NotABook},
        {"another magic word", changed(0, 'X'), EBookError::NotABook},
        {"the header cut short", good.substr(0, 15), EBookError::Truncated},
        {"a later version", changed(kVersionAt, 2), EBookError::NewVersion},
        {"a depth beyond any book", changed(kDepthAt, 61), EBookError::BadHeader},
        {"a reserved byte set", changed(kReservedAt, 1), EBookError::BadHeader},
        {"more entries than a book may have", WithCount(good, kMaxBookEntries + 1),
         EBookError::TooLarge},
        {"a flipped byte of an entry",
         changed(kEntriesAt + 3, static_cast<char>(good[kEntriesAt + 3] ^ 0x40)),
         EBookError::Damaged},
        {"the last entry cut short", Resealed(good.substr(0, good.size() - 1)),
         EBookError::Truncated},
        {"a byte past the last entry", Resealed(good + '\x01'), EBookError::Truncated},
        {"fewer entries than counted", WithCount(good, 5), EBookError::Truncated},
        {"an entry of 163 balls", OneEntry([](std::string& e) { e[18] = 1; }),
         EBookError::BadPosition},
        {"a flag of no meaning", OneEntry([](std::string& e) { e[21] = 4; }),
         EBookError::BadPosition},
        {"a tuz on a row's last cell", OneEntry([](std::string& e) {
             e[17] = 0;  // the opponent's cell 9, emptied into the base
             e[18] = 9;
             e[20] = 9;
         }),
         EBookError::BadPosition},
        {"a tuz on a cell with balls", OneEntry([](std::string& e) {
             e[0] = 0;  // 162 balls still
             e[18] = 9;
             e[20] = 2;
         }),
         EBookError::BadPosition},
        {"an entry without a move", OneEntry([](std::string& e) {
             e[22] = 0;
             e.resize(23);
         }),
         EBookError::BadMove},
        {"a move beyond cell 9", OneEntry([](std::string& e) { e[23] = 10; }), EBookError::BadMove},
        {"the same move twice", OneEntry([](std::string& e) { e[24] = 5; }), EBookError::BadMove},
        {"a move of an empty cell", OneEntry([](std::string& e) {
             e[4] = 0;  // the mover's cell 5
             e[18] = 9;
         }),
         EBookError::BadMove},
        {"entries out of order",
         [&start] {
             std::string entry = start.substr(kEntriesAt);
             std::string twice = WithCount(start, 2) + entry;
             return Resealed(twice);
         }(),
         EBookError::Unordered},
    };
    for (const TCase& test : cases) {
        TOpeningBook book = SmallBook();
        EXPECT_EQ(ReadBook(test.Bytes, book), test.Error)
            << test.What << ": " << BookErrorText(ReadBook(test.Bytes, book));
        EXPECT_TRUE(book.Empty()) << test.What << ": nothing of it is kept";
    }
}

// The book the program carries reads, and answers the start and every
// first move by both sets of rules.
TEST(OpeningBookTest, TheBuiltInBookReadsAndAnswersTheFirstMoves) {
    TOpeningBook book;
    ASSERT_EQ(ReadBook(BuiltInBookBytes(), book), EBookError::None);
    EXPECT_EQ(BuiltInBook()->Entries(), book.Entries());
    EXPECT_GE(book.Depth(), 2);
    for (const ERules rules : {ERules::Program, ERules::Tournament}) {
        EXPECT_TRUE(book.Holds(PlayedFromStart({}, rules))) << RulesName(rules);
        for (int32_t first = 1; first <= kRowCells; ++first) {
            EXPECT_TRUE(book.Holds(PlayedFromStart({first}, rules)))
                << RulesName(rules) << " " << first;
        }
    }
}

}  // namespace
