#include <gtest/gtest.h>

#include <random>

#include "session_pair.h"

namespace {

// A random cell of the side to move's row that holds balls; now and then,
// where the rules allow it, an empty one, which is a pass.
int32_t RandomCell(const TGameState& position, bool passes, std::mt19937& random) {
    const std::vector<int32_t> playable = PlayableCells(position);
    if (playable.empty() || (passes && random() % 50 == 0)) {
        return 0;
    }
    return playable[random() % playable.size()];
}

TEST(WholeGame, SeededRandomGamesPlayedOverTheWireStandAlikeOnBothSides) {
    struct TCase {
        uint32_t Seed;
        int32_t HostSide;
        const char* Rules;
    };
    const TCase cases[] = {
        {1, 1, "program"},    {2, 2, "program"}, {3, 1, "tournament"},
        {4, 2, "tournament"}, {5, 1, "program"}, {6, 2, "program"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seed);
        TNetConfig host = HostConfig();
        host.Setup.HostSide = c.HostSide;
        host.Setup.Rules = c.Rules;
        host.Setup.TimeControl = "300+5";
        TSessionPair pair(host, JoinerConfig());
        pair.Connect();
        const TNetEvent& started = pair.Joiner.Last(ENetEventKind::Started);
        EXPECT_EQ(started.Setup.HostSide, c.HostSide);
        EXPECT_EQ(started.Setup.Rules, c.Rules);
        EXPECT_EQ(started.Setup.TimeControl, "300+5");
        EXPECT_EQ(pair.Joiner.Session.LocalSide(), 3 - c.HostSide);

        std::mt19937 random(c.Seed);
        const bool passes = std::string(c.Rules) == "program";
        std::vector<int32_t> played;
        while (!pair.Host.Session.Over() && played.size() < 600) {
            TSessionSide& mover = pair.SideToMove();
            const TGameState& position = mover.Session.Game().Position();
            int32_t cell = RandomCell(position, passes, random);
            if (cell == 0 && !passes) {
                break;  // no ball under the tournament's rules: the game model ends it
            }
            if (cell != 0 && position.Cells[PlayerPit[position.ToMove][cell]] == 0) {
                cell = 0;
            }
            pair.Play(mover, cell);
            played.push_back(cell);
            ASSERT_EQ(pair.Host.Session.Game().Position(), pair.Joiner.Session.Game().Position())
                << "after move " << played.size();
        }
        EXPECT_GT(played.size(), 20u);
        EXPECT_EQ(pair.Host.Session.Game().Records(), pair.Joiner.Session.Game().Records());
        EXPECT_EQ(pair.Host.Session.Over(), pair.Joiner.Session.Over());
        EXPECT_FALSE(pair.Host.Closed || pair.Joiner.Closed);
        EXPECT_FALSE(pair.Host.Saw(ENetEventKind::Refused) ||
                     pair.Joiner.Saw(ENetEventKind::Refused));

        // Each side was told every move of the other's, with its time.
        size_t told = 0;
        for (const auto* side : {&pair.Host, &pair.Joiner}) {
            for (const TNetEvent& event : side->Events) {
                if (event.Kind == ENetEventKind::Moved) {
                    EXPECT_EQ(event.Cell, played.at(event.Ply - 1));
                    EXPECT_EQ(event.UsedMs, 1000);
                    ++told;
                }
            }
        }
        EXPECT_EQ(told, played.size());
    }
}

TEST(WholeGame, AMoveOutOfTurnOrOnAnEmptyCellIsNotSent) {
    TNetConfig host = HostConfig();
    host.Setup.Rules = "tournament";
    TSessionPair pair(host, JoinerConfig());
    pair.Connect();
    EXPECT_EQ(pair.Joiner.Session.PlayMove(3, 0).Refusal, ERefusal::NotYourTurn);
    EXPECT_EQ(pair.Host.Session.PlayMove(0, 0).Refusal, ERefusal::Illegal);  // no pass here
    EXPECT_EQ(pair.Host.Session.PlayMove(10, 0).Refusal, ERefusal::Illegal);
    const TNetOutput none = pair.Host.Session.PlayMove(-1, 0);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_EQ(pair.Host.Session.Game().Moves(), 0);
}

TEST(WholeGame, ChatClocksAndNamesArriveAsPlainText) {
    TNetConfig joiner = JoinerConfig();
    joiner.Name = "Bob\nmove 1 1 0 x";
    TSessionPair pair(HostConfig(), joiner);
    pair.Connect();
    EXPECT_EQ(pair.Host.Session.PeerName(), "Bobmove 1 1 0 x");  // one line, no command

    pair.Deliver(pair.Joiner, pair.Joiner.Session.Chat("сәлем\nresign"));
    EXPECT_EQ(pair.Host.Last(ENetEventKind::Chat).Text, "сәлемresign");
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::PeerResigned));
    EXPECT_EQ(pair.Joiner.Session.Chat("\x01\x02").Refusal, ERefusal::Illegal);

    pair.Deliver(pair.Host, pair.Host.Session.ReportClock(299000, 300000));
    const TNetEvent& clock = pair.Joiner.Last(ENetEventKind::Clock);
    EXPECT_EQ(clock.ClockMs[1], 299000);
    EXPECT_EQ(clock.ClockMs[2], 300000);
}

TEST(WholeGame, ResignationAndFlagsEndTheGameAsTheHostSays) {
    {
        TSessionPair pair;
        pair.Connect();
        pair.Play(pair.Host, 7);
        pair.Deliver(pair.Joiner, pair.Joiner.Session.Resign());
        EXPECT_TRUE(pair.Host.Saw(ENetEventKind::PeerResigned));
        EXPECT_TRUE(pair.Host.Session.Over() && pair.Joiner.Session.Over());
        EXPECT_EQ(pair.Host.Session.PlayMove(3, 0).Refusal, ERefusal::GameOver);
    }
    {
        TSessionPair pair;
        pair.Connect();
        // The joiner only claims; the host decides, and its flag is final.
        pair.Deliver(pair.Joiner, pair.Joiner.Session.ClaimFlag(1));
        EXPECT_EQ(pair.Host.Last(ENetEventKind::FlagClaimed).Player, 1);
        EXPECT_FALSE(pair.Host.Session.Over() || pair.Joiner.Session.Over());
        pair.Deliver(pair.Host, pair.Host.Session.ClaimFlag(2));
        EXPECT_EQ(pair.Joiner.Last(ENetEventKind::FlagFell).Player, 2);
        EXPECT_TRUE(pair.Host.Session.Over() && pair.Joiner.Session.Over());
    }
}

TEST(WholeGame, AHostsSetupTheProtocolCannotCarryIsTakenAsTheDefault) {
    TNetConfig host = HostConfig();
    host.Setup.HostSide = 7;
    host.Setup.Rules = "house";
    host.Setup.TimeControl = "10 min";
    host.Setup.Moves.assign(kMaxNetMoves + 1, 0);  // passes: each one legal
    TSessionPair pair(host, JoinerConfig());
    pair.Connect();
    ASSERT_TRUE(pair.Joiner.Saw(ENetEventKind::Started));
    const TNetGameSetup& setup = pair.Joiner.Last(ENetEventKind::Started).Setup;
    EXPECT_EQ(setup.HostSide, 1);
    EXPECT_EQ(setup.Rules, "program");
    EXPECT_EQ(setup.TimeControl, "-");
    EXPECT_TRUE(setup.Moves.empty());
}

TEST(WholeGame, AGoodbyeEndsBothSidesCleanly) {
    TSessionPair pair;
    pair.Connect();
    pair.Deliver(pair.Joiner, pair.Joiner.Session.Goodbye());
    EXPECT_TRUE(pair.Host.Saw(ENetEventKind::PeerLeft));
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::Closed));
    EXPECT_TRUE(pair.Host.Closed && pair.Joiner.Closed);
}

}  // namespace
