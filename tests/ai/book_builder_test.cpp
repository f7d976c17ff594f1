// The book's builder, with a stand-in for the long search: the tree it
// grows, a build stopped and resumed, and the moves kept within a margin.
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "book_builder.h"

namespace {

// The side to move's lowest two non-empty cells, best first.
std::vector<int32_t> LowestTwo(const TGameState& state) {
    std::vector<int32_t> cells = PlayableCells(state);
    cells.resize(std::min<std::size_t>(cells.size(), 2));
    return cells;
}

// LowestTwo, counting its searches in `count`.
TBookSearch Counted(int32_t& count) {
    return [&count](const TGameState& state) {
        ++count;
        return LowestTwo(state);
    };
}

// The positions the book's moves lead to from the start, to `depth`,
// every move followed at the first `wide` half-moves.
std::set<TBookKey> Reached(const TOpeningBook& book, int32_t depth, int32_t wide) {
    std::set<TBookKey> reached;
    std::vector<TGameState> level = {TGameState::Start()};
    for (int32_t ply = 0; ply < depth; ++ply) {
        std::vector<TGameState> next;
        for (const TGameState& state : level) {
            reached.insert(BookKey(state));
            for (const int32_t move : ply < wide ? PlayableCells(state) : book.Moves(state)) {
                TGameState child = state;
                PlayStateMove(child, move);
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return reached;
}

TEST(BookBuilderTest, GrowsEveryLineOfTheBookToItsDepth) {
    TOpeningBook book;
    int32_t searched = 0;
    TBookBuildOptions options;
    options.Depth = 4;
    options.WidePlies = 1;
    ASSERT_TRUE(BuildBook(options, Counted(searched), book));
    EXPECT_EQ(book.Depth(), 4);
    const std::set<TBookKey> reached = Reached(book, 4, 1);
    EXPECT_EQ(book.Size(), reached.size()) << "every position reached, and no other";
    for (const auto& [key, moves] : book.Entries()) {
        EXPECT_EQ(reached.count(key), 1u);
    }
    EXPECT_EQ(searched, static_cast<int32_t>(book.Size())) << "each position searched once";
    EXPECT_EQ(book.Moves(TGameState::Start()), (std::vector<int32_t>{1, 2}));
}

TEST(BookBuilderTest, AStoppedBuildKeepsItsWholeDepthsAndGoesOnFromThem) {
    std::atomic<bool> stop{false};
    TBookBuildOptions options;
    options.Depth = 4;
    options.WidePlies = 2;
    options.Stop = &stop;
    TOpeningBook book;
    int32_t searched = 0;
    // Stopped during the third half-move's positions: 1 + 9 before them.
    EXPECT_FALSE(BuildBook(
        options,
        [&](const TGameState& state) {
            if (++searched == 15) {
                stop = true;
            }
            return LowestTwo(state);
        },
        book));
    EXPECT_EQ(book.Depth(), 2);
    EXPECT_EQ(book.Size(), 14u) << "the search under way when stopped is not kept";

    stop = false;
    TOpeningBook whole;
    ASSERT_TRUE(BuildBook(options, LowestTwo, whole));
    int32_t again = 0;
    ASSERT_TRUE(BuildBook(options, Counted(again), book));
    EXPECT_EQ(book.Entries(), whole.Entries());
    EXPECT_EQ(again, static_cast<int32_t>(whole.Size() - 14)) << "nothing searched twice";
}

TEST(BookBuilderTest, KeepsTheMovesWithinTheMarginOfTheBest) {
    struct TCase {
        std::vector<TScoredMove> Lines;
        int32_t Margin;
        std::vector<int32_t> Moves;
    };
    const TCase cases[] = {
        {{{4, 120}, {7, 100}, {2, 89}}, 30, {4, 7}},
        {{{4, 120}, {7, 90}, {2, 89}}, 30, {4, 7}},
        {{{4, 120}, {7, 119}}, 0, {4}},
        {{{4, -50}, {7, -60}, {1, -80}}, 30, {4, 7, 1}},
        {{{6, 0}}, 30, {6}},
        {{}, 30, {}},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(MovesWithinMargin(test.Lines, test.Margin), test.Moves);
    }
}

}  // namespace
