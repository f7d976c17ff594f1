#include <gtest/gtest.h>

#include <random>

#include "session_pair.h"

namespace {

// Plays `count` random moves on a connected pair; returns their cells.
std::vector<int32_t> PlayRandomly(TSessionPair& pair, int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<int32_t> played;
    for (int i = 0; i < count && !pair.Host.Session.Over(); ++i) {
        const std::vector<int32_t> cells = PlayableCells(pair.Host.Session.Game().Position());
        const int32_t cell = cells.empty() ? 0 : cells[random() % cells.size()];
        pair.Play(pair.SideToMove(), cell);
        played.push_back(cell);
    }
    return played;
}

TEST(Resume, AfterADroppedConnectionTheGameGoesOnAtTheSamePosition) {
    struct TCase {
        const char* Name;
        int KeptShort;  // moves the joiner's kept game lacks; -1: it kept none
        bool KeptDiffers;
    };
    const TCase cases[] = {
        {"the joiner kept the game", 0, false},
        {"the joiner was killed before it kept the last move", 1, true},
        {"the joiner kept nothing", -1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNetConfig hostConfig = HostConfig();
        hostConfig.Setup.HostSide = 2;
        hostConfig.Setup.TimeControl = "600";
        std::vector<int32_t> played;
        TGameState dropped;
        {
            TSessionPair first(hostConfig, JoinerConfig());
            first.Connect();
            played = PlayRandomly(first, 31, 7);
            dropped = first.Host.Session.Game().Position();
        }  // both sides' connections are gone; each kept its moves

        TNetConfig host = hostConfig;
        host.Setup.Moves = played;
        host.Setup.ClockMs[1] = 412000;
        host.Setup.ClockMs[2] = 398500;
        TNetConfig joiner = JoinerConfig();
        if (c.KeptShort >= 0) {
            joiner.Setup.Moves.assign(played.begin(), played.end() - c.KeptShort);
        }
        TSessionPair again(host, joiner);
        again.NowMs = 600000;
        again.Connect();
        ASSERT_TRUE(again.Joiner.Saw(ENetEventKind::Started));
        ASSERT_TRUE(again.Host.Saw(ENetEventKind::Started));
        const TNetEvent& started = again.Joiner.Last(ENetEventKind::Started);
        EXPECT_TRUE(started.Resumed);
        EXPECT_EQ(started.KeptDiffers, c.KeptDiffers);
        EXPECT_EQ(started.Setup.Moves, played);
        EXPECT_EQ(started.Setup.ClockMs[1], 412000);
        EXPECT_EQ(started.Setup.ClockMs[2], 398500);
        EXPECT_EQ(started.Setup.TimeControl, "600");
        EXPECT_EQ(again.Joiner.Session.Game().Position(), dropped);
        EXPECT_EQ(again.Host.Session.Game().Position(), dropped);

        // And the game plays on to its end.
        PlayRandomly(again, 1000, 8);
        EXPECT_TRUE(again.Host.Session.Over());
        EXPECT_EQ(again.Host.Session.Game().Records(), again.Joiner.Session.Game().Records());
        EXPECT_FALSE(again.Host.Closed || again.Joiner.Closed);
    }
}

// The joiner's lines after a handshake with an honest host whose game
// line is put in place of `game`.
std::vector<std::string> JoinerAnswersGame(const std::string& game, TNetSession& joiner) {
    TNetSession host(HostConfig());
    TNetOutput greeting = joiner.Feed(host.Start(0).Lines.at(0), 0);
    TNetOutput welcome = host.Feed(greeting.Lines.at(0), 0);
    std::vector<std::string> answer;
    for (std::string line : welcome.Lines) {
        if (line.rfind("game ", 0) == 0) {
            line = game + "\n";
        }
        answer = joiner.Feed(line, 0).Lines;
    }
    return answer;
}

TEST(Resume, AGameTheRulesRefuseIsNotResumed) {
    std::string tooLong = "game resume side 1 rules program time - clock 0 0 moves";
    for (int i = 0; i <= kMaxNetMoves; ++i) {
        tooLong += " 1";
    }
    struct TCase {
        const char* Name;
        std::string Game;
        std::string Answer;
    };
    const TCase cases[] = {
        {"a pass with balls under the tournament's rules",
         "game resume side 1 rules tournament time - clock 0 0 moves 1 0", "error bad-line\n"},
        {"more moves than a game may have", tooLong, "error bad-line\n"},
        {"an honest one", "game resume side 1 rules tournament time - clock 0 0 moves 1 1",
         "ready 2 1,10,10,10,10,10,10,10,10,1,10,10,10,10,10,10,10,10/0,0/0,0/1\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNetSession joiner(JoinerConfig());
        joiner.Start(0);
        const std::vector<std::string> answer = JoinerAnswersGame(c.Game, joiner);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer.front(), c.Answer);
        if (c.Answer.rfind("error", 0) == 0) {
            EXPECT_EQ(joiner.Phase(), ENetPhase::Closed);
            EXPECT_EQ(joiner.Game().Moves(), 0);
        }
    }
}

TEST(Resume, AKeptGameTheRulesRefuseIsOfferedAsANewGame) {
    TNetConfig host = HostConfig();
    host.Setup.Rules = "tournament";
    host.Setup.Moves = {1, 0, 4};  // a pass with balls
    TSessionPair pair(host, JoinerConfig());
    pair.Connect();
    EXPECT_FALSE(pair.Joiner.Last(ENetEventKind::Started).Resumed);
    EXPECT_EQ(pair.Joiner.Session.Game().Moves(), 0);
}

}  // namespace
