// The engine's opening book: off unless asked for, so that a match
// measures the search; on, a position of the book is answered at once
// with one of its moves, and any other is searched as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_test_session.h"
#include "opening_book.h"

namespace {

class EngineBookTest : public EngineCommandTest {
protected:
    void SetUp() override {
        auto book = std::make_shared<TOpeningBook>();
        ASSERT_TRUE(book->Set(TGameState::Start(), {7, 2}));
        TGameState afterOne = TGameState::Start();
        PlayStateMove(afterOne, 1);
        ASSERT_TRUE(book->Set(afterOne, {5}));
        session_.SetBook(book);
    }

    // Whether the answer is a search's: its `info depth` lines, then bestmove.
    static bool Searched(const TLines& answer) {
        return answer.size() >= 2 && answer.front().rfind("info depth ", 0) == 0 &&
               answer.back().rfind("bestmove ", 0) == 0;
    }
};

TEST_F(EngineBookTest, IsOffUntilAskedForAndThenAnswersItsPositionsAtOnce) {
    EXPECT_TRUE(Searched(Run("go depth 2"))) << "off by default";

    EXPECT_EQ(Run("setoption name book value true"), TLines{});
    bool seen[10] = {};
    for (int32_t i = 0; i < 40; ++i) {
        const TLines answer = Run("go movetime 2000");
        ASSERT_EQ(answer.size(), 2u);
        const std::string cell = answer[1].substr(answer[1].size() - 1);
        EXPECT_EQ(answer[0], "info string book move " + cell);
        EXPECT_TRUE(cell == "7" || cell == "2") << answer[1];
        seen[std::stoi(cell)] = true;
    }
    EXPECT_TRUE(seen[7] && seen[2]) << "both equal choices come up";
    Run("position start moves 1");
    EXPECT_EQ(Run("go depth 3"), (TLines{"info string book move 5", "bestmove 5"}));
    EXPECT_EQ(Run("go wtime 1000 btime 1000"), (TLines{"info string book move 5", "bestmove 5"}));

    Run("position start moves 2");
    EXPECT_TRUE(Searched(Run("go depth 2"))) << "out of the book";
    Run("position start");
    EXPECT_TRUE(Searched(Run("go level 3"))) << "the levels have no book";

    EXPECT_EQ(Run("setoption name Book value false"), TLines{});
    EXPECT_TRUE(Searched(Run("go depth 2")));
}

TEST_F(EngineBookTest, RefusesAValueButTrueOrFalseAndABookItDoesNotCarry) {
    for (const char* line : {"setoption name Book value yes", "setoption name Book value 1",
                             "setoption name Book value"}) {
        const TLines answer = Run(line);
        ASSERT_EQ(answer.size(), 1u) << line;
        EXPECT_EQ(answer[0].rfind("error ", 0), 0u) << answer[0];
    }
    EXPECT_FALSE(session_.BookOn());
    session_.SetBook(nullptr);
    const TLines answer = Run("setoption name Book value true");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0], "error setoption Book: this program carries no opening book");
    EXPECT_FALSE(session_.BookOn());
    EXPECT_EQ(Run("setoption name Book value false"), TLines{});
}

}  // namespace
