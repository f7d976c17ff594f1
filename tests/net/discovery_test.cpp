#include <gtest/gtest.h>

#include <string>

#include "discovery_list.h"
#include "discovery_message.h"
#include "discovery_rate.h"

namespace {

TAnnouncedGame Game(int32_t port, std::string name = "Айгерим") {
    TAnnouncedGame game;
    game.Port = port;
    game.Name = std::move(name);
    return game;
}

TEST(DiscoveryMessages, EveryAnswerReadsBackAsWritten) {
    TAnnouncedGame tournament = Game(1, "Bob");
    tournament.HostSide = 2;
    tournament.Rules = "tournament";
    tournament.TimeControl = "40/5400:1800";
    TAnnouncedGame clocked = Game(65535, "Әлия Н. from room 12");
    clocked.TimeControl = "300+5";
    for (const TAnnouncedGame& game : {Game(53891), tournament, clocked, Game(7000, "")}) {
        const std::string datagram = FormatGameAnswer(game);
        SCOPED_TRACE(datagram);
        ASSERT_LE(datagram.size(), kMaxDiscoveryBytes);
        const std::optional<TAnnouncedGame> read = ParseGameAnswer(datagram);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, game);
        // Without its line end too.
        EXPECT_EQ(ParseGameAnswer(datagram.substr(0, datagram.size() - 1)), game);
    }
    EXPECT_EQ(FormatGameAnswer(Game(53891)),
              "talvoro-game 1 port 53891 side 1 rules program time - name Айгерим\n");
}

TEST(DiscoveryMessages, AnAnswerThatDoesNotParseIsIgnoredWhole) {
    const std::string good = "talvoro-game 1 port 53891 side 1 rules program time 300+5 name A";
    ASSERT_TRUE(ParseGameAnswer(good));
    const std::string answers[] = {
        "",
        "talvoro-game 2 port 53891 side 1 rules program time - name A",  // another version
        "talvoro-game 1 port 0 side 1 rules program time - name A",
        "talvoro-game 1 port 65536 side 1 rules program time - name A",
        "talvoro-game 1 port 053891 side 1 rules program time - name A",
        "talvoro-game 1 port +5389 side 1 rules program time - name A",
        "talvoro-game 1 port -3891 side 1 rules program time - name A",
        "talvoro-game 1 port 5x891 side 1 rules program time - name A",
        "talvoro-game 1 port 53891 side 3 rules program time - name A",
        "talvoro-game 1 port 53891 side 1 rules house time - name A",
        "talvoro-game 1 port 53891 side 1 rules program time ../etc name A",
        "talvoro-game 1 port 53891 side 1 rules program time - nick A",
        "talvoro-game 1 port 53891 side 1 rules program time -",         // no name word
        "talvoro-game 1 port 53891 side 1 rules program name A",         // no time
        "talvoro-game 1 port 53891 side 1 time - rules program name A",  // out of order
        "talvoro-game 1  port 53891 side 1 rules program time - name A",
        "talvoro-game 1 port 53891 side 1 rules program time - nameA",
        "TALVORO-GAME 1 port 53891 side 1 rules program time - name A",
        good + "\r\n",
        good + "\nsecond line",
        good + "\n\n",
        std::string("talvoro-game 1 port 53891 side 1 rules program time - name A\0B", 63),
        good + " " + std::string(kMaxDiscoveryBytes, 'x'),  // over the size, whatever it says
        "talvoro-find 1",
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(ParseGameAnswer(answer));
    }
}

TEST(DiscoveryMessages, TheNameIsPlainTextWhoeverWroteIt) {
    // From the network: controls, a mark that turns the text, too long.
    const std::string name = "Bob\x07\x1b[2J \xe2\x80\xae" + std::string(600, 'w');
    const std::string datagram =
        "talvoro-game 1 port 9 side 1 rules program time - name " + name.substr(0, 400);
    const std::optional<TAnnouncedGame> read = ParseGameAnswer(datagram);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, "Bob[2J " + std::string(33, 'w') + "…");  // 40 and "…"
    // Written by this program: a name cannot add a line or a word to the answer.
    const std::string written = FormatGameAnswer(Game(9, "Eve\nport 1 \x01"));
    EXPECT_EQ(written, "talvoro-game 1 port 9 side 1 rules program time - name Eveport 1\n");
    EXPECT_EQ(ParseGameAnswer(written)->Port, 9);
}

TEST(DiscoveryMessages, OnlyTheQueryOfThisVersionIsAQuery) {
    EXPECT_TRUE(IsFindQuery(FormatFindQuery()));
    EXPECT_TRUE(IsFindQuery("talvoro-find 1"));
    for (const std::string query :
         {"talvoro-find 2", "talvoro-find 1 ", "talvoro-find  1", "talvoro-find 1\r\n",
          "talvoro-find 1\n\n", "talvoro-find", "", "talvoro-game 1"}) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(IsFindQuery(query));
    }
    EXPECT_FALSE(IsFindQuery("talvoro-find 1" + std::string(kMaxDiscoveryBytes, ' ')));
}

TEST(AnswerRate, AFewAtOnceThenAFewASecondWhateverTheFlood) {
    TAnswerRate rate(4, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(rate.Allow(1000)) << i;
    }
    EXPECT_FALSE(rate.Allow(1000));
    EXPECT_FALSE(rate.Allow(1249));
    EXPECT_TRUE(rate.Allow(1250));  // a quarter of a second: one more
    EXPECT_FALSE(rate.Allow(1250));
    // A clock that goes back gives nothing.
    EXPECT_FALSE(rate.Allow(0));
    EXPECT_FALSE(rate.Allow(1400));
    EXPECT_TRUE(rate.Allow(1500));
    // A long quiet time fills up to the burst and no further.
    int burst = 0;
    while (rate.Allow(1000000)) {
        ++burst;
    }
    EXPECT_EQ(burst, 4);
    // A query every millisecond for ten seconds: the burst and four a second.
    int answered = 0;
    for (int64_t ms = 2000000; ms < 2010000; ++ms) {
        answered += rate.Allow(ms) ? 1 : 0;
    }
    EXPECT_EQ(answered, 4 + 40 - 1);
}

TEST(FoundGames, OneEntryAHostGameKeptWhileItAnswers) {
    TFoundGames games(32, 7000);
    EXPECT_TRUE(games.Heard("192.168.1.20", Game(53891), 0));
    EXPECT_FALSE(games.Heard("192.168.1.20", Game(53891), 5000));  // the same, heard again
    EXPECT_TRUE(games.Heard("192.168.1.20", Game(6000), 5000));    // another game of that host
    EXPECT_TRUE(games.Heard("192.168.1.21", Game(53891), 5000));   // another host
    TAnnouncedGame renamed = Game(53891, "Айгерим Н.");
    EXPECT_TRUE(games.Heard("192.168.1.20", renamed, 6000));
    ASSERT_EQ(games.Games().size(), 3u);
    EXPECT_EQ(games.Games()[0].Game, renamed);
    EXPECT_EQ(games.Games()[0].HeardMs, 6000);

    EXPECT_FALSE(games.Expire(12000));
    EXPECT_TRUE(games.Expire(12001));  // the two heard at 5000 are gone
    ASSERT_EQ(games.Games().size(), 1u);
    EXPECT_EQ(games.Games()[0].Address, "192.168.1.20");
    EXPECT_TRUE(games.Expire(13001));
    EXPECT_TRUE(games.Games().empty());
}

TEST(FoundGames, AFullListKeepsItsGamesUntilTheyGo) {
    TFoundGames games(3, 7000);
    for (int32_t port = 1; port <= 3; ++port) {
        EXPECT_TRUE(games.Heard("10.0.0.1", Game(port), 0));
    }
    // A flood of answers from others finds no place; the listed still refresh.
    for (int32_t port = 100; port < 1100; ++port) {
        EXPECT_FALSE(games.Heard("10.0.0.66", Game(port), 1000));
    }
    EXPECT_FALSE(games.Heard("10.0.0.1", Game(2), 6000));
    ASSERT_EQ(games.Games().size(), 3u);
    EXPECT_TRUE(games.Expire(7500));
    EXPECT_TRUE(games.Heard("10.0.0.2", Game(1), 7500));
    ASSERT_EQ(games.Games().size(), 2u);
    EXPECT_EQ(games.Games()[0].Game.Port, 2);
}

}  // namespace
