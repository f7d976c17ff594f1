// The engine on a game clock and on a node count, and its table made
// before a search is asked for, not within it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine_protocol.h"
#include "engine_session.h"
#include "engine_test_session.h"

namespace {

class EngineClockTest : public EngineCommandTest {
protected:
    // The cell of the answer's last line, which must be `bestmove`; -1
    // when it is not, or when the cell is not a move of the side to move.
    int32_t LegalBest(const TLines& answer) {
        if (answer.empty() || answer.back().rfind("bestmove ", 0) != 0) {
            return -1;
        }
        const int32_t cell = std::stoi(answer.back().substr(9));
        const TGameState& state = session_.Position();
        return cell >= 1 && cell <= 9 && state.Cells[PlayerPit[state.ToMove][cell]] > 0 ? cell : -1;
    }
};

// The answer's lines without what the machine's speed changes.
TLines WithoutSpeed(const TLines& lines) {
    static const std::regex speed(" nps \\d+ time \\d+");
    TLines kept;
    for (const std::string& line : lines) {
        kept.push_back(std::regex_replace(line, speed, ""));
    }
    return kept;
}

int64_t NodesOf(const std::string& info) {
    return std::stoll(info.substr(info.find(" nodes ") + 7));
}

TEST_F(EngineClockTest, NodesBoundTheSearchAndRepeatExactly) {
    ASSERT_EQ(Run("position start moves 1 2 9"), TLines{});
    int32_t shallower = 0;
    for (const int64_t nodes : {2'000, 50'000}) {
        const std::string go = "go nodes " + std::to_string(nodes);
        const TLines first = Run(go);
        ASSERT_GE(LegalBest(first), 1) << go;
        for (std::size_t i = 0; i + 1 < first.size(); ++i) {
            // Counted between two looks at the clock, a few hundred apart.
            EXPECT_LE(NodesOf(first[i]), nodes + 1'000) << first[i];
        }
        // A host gives nodes to get the same game again: the same table
        // state, the same lines.
        ASSERT_EQ(Run("ucinewgame"), TLines{});
        EXPECT_EQ(WithoutSpeed(Run(go)), WithoutSpeed(first)) << go;
        ASSERT_EQ(Run("ucinewgame"), TLines{});
        const std::string last = first[first.size() - 2];
        const int32_t depth = std::stoi(last.substr(11));
        EXPECT_GT(depth, shallower) << "more nodes should search deeper: " << last;
        shallower = depth;
    }
}

TEST_F(EngineClockTest, ClockGivesEitherSideALegalMove) {
    const struct {
        const char* Position;
        const char* Go;
    } cases[] = {
        {"position start", "go wtime 300 btime 300 winc 10 binc 10"},
        {"position start", "go movestogo 2 btime 0 wtime 200"},
        // Black's clock alone is needed when Black is to move.
        {"position start moves 1", "go btime 300 binc 20"},
        {"position start moves 1", "go wtime 300 btime 300 movestogo 1"},
        // No time left beyond the reserve: a move at once, still legal.
        {"position start moves 1 2", "go wtime 0 btime 0"},
        {"position start moves 1 2", "go wtime -20 btime 1000"},
        {"position start moves 1 2", "go wtime 40 btime 1000 winc 5000 binc 5000"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.Position), TLines{}) << c.Position;
        const TLines answer = Run(c.Go);
        ASSERT_GE(answer.size(), 2u) << c.Go;
        EXPECT_EQ(answer.front().rfind("info depth ", 0), 0u) << c.Go;
        EXPECT_GE(LegalBest(answer), 1) << c.Position << " / " << c.Go;
    }
}

TEST_F(EngineClockTest, TheTableIsMadeBeforeTheSearch) {
    EXPECT_FALSE(session_.TableReady());
    EXPECT_EQ(Run("isready"), TLines{"readyok"});
    EXPECT_TRUE(session_.TableReady());
    // A new size is made by the option itself, before any `isready`.
    EXPECT_EQ(Run("setoption name Hash value 4"), TLines{});
    EXPECT_TRUE(session_.TableReady());
    EXPECT_EQ(session_.Master().TableMegabytes(), 4u);
    // A refused size keeps the table there is.
    EXPECT_EQ(Run("setoption name Hash value 9").size(), 1u);
    EXPECT_TRUE(session_.TableReady());
    EXPECT_EQ(session_.Master().TableMegabytes(), 4u);

    TEngineSession fresh(SmallBounds());
    EXPECT_EQ(HandleCommand("uci", fresh).back(), "uciok");
    EXPECT_TRUE(fresh.TableReady());
}

}  // namespace
