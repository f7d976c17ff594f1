// The engine's Rules option: the game set up plays and ends by it, and a
// record's move text reads as the window reads a file's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine_protocol.h"
#include "engine_session.h"
#include "game_record.h"
#include "game_state.h"

namespace {

using TRulesLines = std::vector<std::string>;

TEngineBounds QuickRulesBounds() {
    TEngineBounds bounds;
    bounds.MaxMoveTimeMs = 2000;
    bounds.MaxDepth = 10;
    bounds.TableMegabytes = 1;
    bounds.Threads = 1;
    return bounds;
}

// The move text of a random game by the tournament rules up to its end by
// a side to move without a ball, on one line, closed by `result`.
std::string EndedWithoutBall(const std::string& result) {
    for (uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        TGameState state = TGameState::Start(ERules::Tournament);
        TGameRecord game;
        while (StateGameResult(state) == 0) {
            const std::vector<int32_t> cells = PlayableCells(state);
            game.Moves.push_back(cells[random() % cells.size()]);
            PlayStateMove(state, game.Moves.back());
        }
        if (NonEmptyCells(state, state.ToMove) > 0) {
            continue;  // ended by a base: both rules agree there
        }
        game.Result = result;
        std::string text = WriteGameRecords({game});
        for (char& c : text) {
            c = c == '\n' ? ' ' : c;
        }
        return text;
    }
}

class EngineRulesTest : public ::testing::Test {
protected:
    TRulesLines Run(const std::string& line) { return HandleCommand(line, session_); }
    bool Refused(const std::string& line) {
        const TRulesLines answer = Run(line);
        return answer.size() == 1 && answer[0].rfind("error ", 0) == 0;
    }

    TEngineSession session_{QuickRulesBounds()};
};

TEST_F(EngineRulesTest, TheOptionDecidesThePassAndTheEnd) {
    const std::string ended = "position record " + EndedWithoutBall("0-1");
    const std::string unfinished = "position record " + EndedWithoutBall("*");
    struct TCase {
        const char* Rules;
        std::string Line;
        bool Refused;
    };
    const TCase cases[] = {
        // A record's pass while a ball is left reads by the program's rules,
        // as the window opens it; `moves` keeps passes to a side without a ball.
        {"program", "position record 87(10) --", false},
        {"tournament", "position record 87(10) --", true},
        {"program", "position start moves 8 0", true},
        {"tournament", "position start moves 8 0", true},
        // White to move without a ball: he passes by the program's rules,
        // the game is over by the tournament ones ...
        {"program", unfinished + " moves 0", false},
        {"tournament", unfinished + " moves 0", true},
        // ... and a record that gives that end a result is read by the
        // tournament rules whatever the option.
        {"program", ended + " moves 0", true},
        {"tournament", ended + " moves 0", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Rules) + ": " + c.Line.substr(0, 60));
        ASSERT_EQ(Run(std::string("setoption name Rules value ") + c.Rules), TRulesLines{});
        EXPECT_EQ(Refused(c.Line), c.Refused);
    }
}

TEST_F(EngineRulesTest, SetAndShownAndRefusedOutOfItsWords) {
    EXPECT_EQ(session_.Position().Rules, ERules::Program);
    ASSERT_EQ(Run("setoption name rules value Tournament"), TRulesLines{});
    EXPECT_EQ(session_.Rules(), ERules::Tournament);
    // A new game by the new rules: the start position, no moves.
    EXPECT_EQ(session_.Position(), TGameState::Start(ERules::Tournament));
    EXPECT_TRUE(session_.Earlier().empty());
    const TRulesLines uci = Run("uci");
    EXPECT_NE(std::find(uci.begin(), uci.end(),
                        "option name Rules type combo default tournament var program var "
                        "tournament"),
              uci.end());
    ASSERT_EQ(Run("position start moves 8"), TRulesLines{});
    EXPECT_EQ(session_.Position().Rules, ERules::Tournament);
    for (const char* line : {"setoption name Rules value tourney", "setoption name Rules value 1",
                             "setoption name Rules value"}) {
        EXPECT_TRUE(Refused(line)) << line;
    }
    EXPECT_EQ(session_.Rules(), ERules::Tournament);
    EXPECT_EQ(session_.Earlier().size(), 1u) << "a refused option changes nothing";
}

TEST_F(EngineRulesTest, TheSearchAndTheAnalysisJudgeByTheRulesOfTheGameSetUp) {
    // A game that ends by the tournament rules: the master has no move,
    // and the analysis scores the last move as the end it is.
    ASSERT_EQ(Run("position record " + EndedWithoutBall("0-1")), TRulesLines{});
    EXPECT_EQ(session_.Position().Rules, ERules::Tournament);
    EXPECT_EQ(Run("go depth 3").back(), "bestmove 0");
    const TRulesLines analysis = Run("analyse depth 1");
    ASSERT_FALSE(analysis.empty());
    const std::string win = " after " + std::to_string(TMaster::kMateScore) + " ";
    const std::string loss = " after -" + std::to_string(TMaster::kMateScore) + " ";
    EXPECT_TRUE(analysis.back().find(win) != std::string::npos ||
                analysis.back().find(loss) != std::string::npos)
        << analysis.back();
}

}  // namespace
