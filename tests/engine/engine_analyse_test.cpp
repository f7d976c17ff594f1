// The engine program's `analyse`: one line a move of the game set up, the
// same lines every time at a fixed depth, a known blunder marked, and
// refusals that answer one error line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine_protocol.h"
#include "engine_session.h"

namespace {

using TLines = std::vector<std::string>;

// The limits reappear in the refusals below: MaxDepth 40 gives "expected 1..40" and MaxMoveTimeMs
// 2000 gives "expected 1..2000". Changing one means changing those texts too.
TEngineBounds AnalyseBounds() {
    TEngineBounds bounds;
    bounds.MaxMoveTimeMs = 2000;
    bounds.MaxDepth = 40;
    bounds.TableMegabytes = 1;
    return bounds;
}

// Black's 26th move, 9, lets White's 5 take 22 balls.
const char kBlunderGame[] =
    "position start moves 2 2 9 4 6 5 9 6 5 7 3 8 2 6 1 5 6 2 1 5 8 8 9 6 3 9 5";

TEST(EngineAnalyse, OneLineAMoveWithTheBlunderMarked) {
    TEngineSession session(AnalyseBounds());
    ASSERT_TRUE(HandleCommand(kBlunderGame, session).empty());
    const TLines lines = HandleCommand("analyse depth 4", session);
    // The game has 27 moves, and each must get a line, including the last one.
    ASSERT_EQ(lines.size(), 27u);
    const std::regex form(
        "move ([0-9]+) (white|black) cell [0-9] best [0-9] before -?[0-9]+ after -?[0-9]+ "
        "mark (\\?!|\\?|\\?\\?|-)");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch parts;
        // The whole line has to match the form, and a mismatch ends the test before parts is used.
        ASSERT_TRUE(std::regex_match(lines[i], parts, form)) << lines[i];
        EXPECT_EQ(parts[1], std::to_string(i + 1));
        EXPECT_EQ(parts[2], i % 2 == 0 ? "white" : "black");
    }
    // Index 25 is move 26, an odd index and so Black's. Searching backwards from position 0 can
    // only match at the start, which makes rfind a prefix test; the best cell itself is left open.
    EXPECT_EQ(lines[25].rfind("move 26 black cell 9 best ", 0), 0u) << lines[25];
    EXPECT_EQ(lines[25].substr(lines[25].size() - 7), "mark ??") << lines[25];
    EXPECT_EQ(HandleCommand("analyse depth 4", session), lines);
    // The game stays set up for the next command.
    EXPECT_EQ(HandleCommand("analyse depth 4", session).size(), 27u);
}

// Three moves in record notation and the 9 after "moves" make four lines. How deep a search gets
// in a given time varies, so only the count and the start of the first and last lines are checked,
// not values or marks.
TEST(EngineAnalyse, ByTimeEveryMoveGetsItsLine) {
    TEngineSession session(AnalyseBounds());
    ASSERT_TRUE(HandleCommand("position record 87(10) 87(10) 22 moves 9", session).empty());
    const TLines lines = HandleCommand("analyse movetime 20", session);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("move 1 white cell 8 best ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[3].rfind("move 4 black cell 9 best ", 0), 0u) << lines[3];
}

// The numbers sit just outside the ranges: 0 and 41 for depth, 2001 for time. No case sets up a
// game, so the one session serves them all, and the earlier answers show that arguments are
// checked before the missing moves are noticed. Only the last case, with a valid depth, gets as
// far as that refusal.
TEST(EngineAnalyse, Refusals) {
    TEngineSession session(AnalyseBounds());
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"analyse", "error analyse needs movetime <ms> or depth <n>"},
        {"analyse depth", "error analyse needs movetime <ms> or depth <n>"},
        {"analyse nodes 5", "error analyse needs movetime <ms> or depth <n>"},
        {"analyse depth 0", "error analyse depth: expected 1..40"},
        {"analyse depth 41", "error analyse depth: expected 1..40"},
        {"analyse movetime 2001", "error analyse movetime: expected 1..2000"},
        {"analyse movetime x", "error analyse movetime: expected 1..2000"},
        {"analyse depth 3", "error analyse: no moves; set them with position ... moves"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandleCommand(c.line, session), TLines{c.answer}) << c.line;
    }
}

}  // namespace
