// The match tool's engine player, driving the project's own talvoro-engine
// over pipes: whole games to their end, a refusal of programs that do not
// speak the protocol or answer a move the rules do not allow, and the
// shipped openings file. The master pondering on its opponent's time.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "match_game.h"
#include "match_openings.h"
#include "match_player.h"
#include "zobrist.h"

namespace {

std::unique_ptr<TMatchPlayer> Make(const std::string& description, std::string& error) {
    return MakePlayer(description, 7, 1000, error);
}

TEST(EnginePlayerTest, PlaysWholeGamesAgainstTheMasterAndARandomMover) {
    std::string error;
    auto engine = Make(std::string("engine:path=") + TALVORO_ENGINE + ",time=5", error);
    ASSERT_NE(engine, nullptr) << error;
    EXPECT_EQ(engine->BudgetMs(), 5);
    auto random = Make("random", error);
    auto master = Make("master:depth=2,hash=1", error);
    TOpening opening;
    ASSERT_TRUE(ReplayOpening({3, 7, 1, 9}, opening));
    // The engine is told every move from the start, the opening's too, and
    // answers legal moves (the player refuses any other) to the game's end.
    for (TMatchPlayer* other : {random.get(), master.get()}) {
        for (const bool engineFirst : {true, false}) {
            const TGameOutcome outcome = engineFirst ? PlayGame(opening, *engine, *other, 1000)
                                                     : PlayGame(opening, *other, *engine, 1000);
            EXPECT_NE(outcome.Result, 0) << other->Name();
            ASSERT_FALSE(outcome.Times.empty());
            for (const TMoveTime& move : outcome.Times) {
                EXPECT_EQ(move.Player, engineFirst ? 1 : 2);
                EXPECT_EQ(move.BudgetMs, 5);
                // Read from its `info depth` lines: at least the first
                // iteration finishes before any answer that had a choice.
                if (!move.Forced) {
                    EXPECT_GE(move.Depth, 1);
                }
            }
        }
    }
}

// Pondering runs beside the opponent's thinking and is stopped before each
// of its own moves and at each new game: whole games in both colours, with
// the warm table and with the control's table of its own.
TEST(MasterPlayerTest, PondersThroughWholeGames) {
    std::string error;
    auto other = Make("master:depth=3,hash=1", error);
    TOpening opening;
    ASSERT_TRUE(ReplayOpening({3, 7, 1, 9}, opening));
    for (const char* ponder : {"1", "2"}) {
        SCOPED_TRACE(ponder);
        auto pondering = Make(std::string("master:time=5,hash=4,ponder=") + ponder, error);
        ASSERT_NE(pondering, nullptr) << error;
        for (const bool ponderingFirst : {true, false}) {
            const TGameOutcome outcome = ponderingFirst
                                             ? PlayGame(opening, *pondering, *other, 1000)
                                             : PlayGame(opening, *other, *pondering, 1000);
            EXPECT_TRUE(outcome.Result != 0 || outcome.ThreeTimes);
            ASSERT_FALSE(outcome.Times.empty());
            EXPECT_EQ(outcome.Times.front().Player, ponderingFirst ? 1 : 2);
        }
    }
    EXPECT_EQ(Make("master:ponder=3", error), nullptr);
    EXPECT_EQ(error, "ponder is 0, 1 or 2: 3");
}

// A stand-in engine: a shell script that knows `isready` and answers every
// `go` with the same line.
class FakeEngineTest : public ::testing::Test {
protected:
    // `onStart` runs first, `onLine` on every line read, `onGo` before each
    // answer to `go`, and any line not known is answered with `unknown`
    // when it is not empty.
    std::string Script(const std::string& answer, const std::string& onStart = ":",
                       const std::string& onGo = ":", const std::string& unknown = "",
                       const std::string& onLine = ":") {
        const std::string path = ::testing::TempDir() + "fake_engine_" + std::to_string(getpid()) +
                                 "_" + std::to_string(count_++);
        std::ofstream(path) << "#!/bin/sh\n"
                            << onStart << "\nwhile read -r line; do\n  " << onLine
                            << "\n  case \"$line\" in\n"
                            << "    isready) echo readyok ;;\n    go*) " << onGo << "; echo '"
                            << answer << "' ;;\n    quit) exit 0 ;;\n"
                            << (unknown.empty() ? "" : "    *) echo '" + unknown + "' ;;\n")
                            << "  esac\ndone\n";
        chmod(path.c_str(), 0755);
        paths_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& path : paths_) {
            std::remove(path.c_str());
        }
    }

private:
    int count_ = 0;
    std::vector<std::string> paths_;
};

TEST_F(FakeEngineTest, ProgramsThatDoNotSpeakTheProtocolAreRefused) {
    const std::string refused[] = {"engine:path=/nonexistent/engine", "engine:path=/bin/false",
                                   "engine:time=100", "engine:path=" + Script("x") + ",speed=2"};
    for (const std::string& description : refused) {
        std::string error;
        EXPECT_EQ(Make(description, error), nullptr) << description;
        EXPECT_FALSE(error.empty()) << description;
    }
}

TEST_F(FakeEngineTest, AnAnswerThatIsNoMoveHereStopsTheGame) {
    TOpening opening;
    ASSERT_TRUE(ReplayOpening({}, opening));
    std::string error;
    auto random = Make("random", error);
    for (const std::string answer : {"bestmove 0", "bestmove 10", "bestmove x", "bestmove"}) {
        auto engine = Make("engine:path=" + Script(answer) + ",time=1", error);
        ASSERT_NE(engine, nullptr) << error;
        EXPECT_THROW(PlayGame(opening, *engine, *random, 10), std::runtime_error) << answer;
    }
    // The start's cell 1 is played, then White's cell 1 is empty.
    TOpening afterOne;
    ASSERT_TRUE(ReplayOpening({1, 5}, afterOne));
    auto engine = Make("engine:path=" + Script("bestmove 1") + ",time=1", error);
    EXPECT_THROW(PlayGame(afterOne, *engine, *random, 10), std::runtime_error);
}

// A program that answers `ucinewgame` with an error keeps its table from
// one game to the next, so it is started afresh for every game but the
// first and made to think once before each; one that takes the command
// stays the same process. The stand-in writes a line when it starts and
// every `go` it is given to a log.
TEST_F(FakeEngineTest, AProgramWithoutNewGameIsStartedAfreshForEveryGame) {
    struct TCase {
        std::string Unknown;  // the answer to any other line
        std::string Log;      // after three games
    };
    const TCase cases[] = {
        {"error unknown command", "start\ngo depth 1\nstart\ngo depth 1\nstart\ngo depth 1\n"},
        {"", "start\n"},
    };
    for (const TCase& c : cases) {
        const std::string log = ::testing::TempDir() + "fake_log_" + std::to_string(getpid());
        std::remove(log.c_str());
        const std::string path =
            Script("bestmove 1", "echo start >> " + log, "echo \"$line\" >> " + log, c.Unknown);
        std::string error;
        auto engine = Make("engine:path=" + path + ",time=1", error);
        ASSERT_NE(engine, nullptr) << error;
        for (int game = 0; game < 3; ++game) {
            engine->NewGame();
        }
        engine.reset();
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(text, c.Log) << c.Unknown;
        std::remove(log.c_str());
    }
}

// An engine program's own default may be every core: in a match it is
// asked for one thread, as every other player searches, unless the
// description names its threads.
TEST_F(FakeEngineTest, AnEngineIsAskedForOneThreadUnlessToldOtherwise) {
    struct TCase {
        std::string Options;
        std::string Threads;  // the one setoption of Threads the program is sent
    };
    const TCase cases[] = {{"", "setoption name Threads value 1"},
                           {",threads=3", "setoption name Threads value 3"}};
    for (const TCase& c : cases) {
        const std::string log = ::testing::TempDir() + "fake_options_" + std::to_string(getpid());
        std::remove(log.c_str());
        const std::string path =
            Script("bestmove 1", ":", ":", "", "echo \"$line\" | grep Threads >> " + log);
        std::string error;
        auto engine = Make("engine:path=" + path + ",time=1" + c.Options, error);
        ASSERT_NE(engine, nullptr) << error;
        engine.reset();
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(text, c.Threads + "\n") << c.Options;
        std::remove(log.c_str());
    }
}

TEST(MatchOpeningsTest, TheShippedOpeningsAreBalancedAndDistinct) {
    std::vector<TOpening> openings;
    std::string error;
    ASSERT_TRUE(ReadOpenings(TALVORO_MATCH_OPENINGS, openings, error)) << error;
    EXPECT_GE(openings.size(), 500u);
    std::set<uint64_t> keys;
    for (const TOpening& opening : openings) {
        EXPECT_EQ(StateGameResult(opening.State), 0);
        EXPECT_LE(std::abs(opening.State.Bases[1] - opening.State.Bases[2]), 4);
        EXPECT_TRUE(keys.insert(ZobristKey(opening.State)).second);
    }
}

TEST(MatchOpeningsTest, LinesThatAreNoOpeningAreRefusedByNumber) {
    const std::string path = ::testing::TempDir() + "openings_" + std::to_string(getpid());
    struct TCase {
        std::string Text;
        std::string Fault;  // empty: read
    };
    const TCase cases[] = {
        {"# a comment\n\n1 2 3  # bases\n", ""},
        {"1 2 3\n1 2 1\n", ":2:"},  // White's cell 1 is empty again
        {"1 2 x\n", ":1:"},
        {"1 10\n", ":1:"},
        {"# nothing\n", "no openings"},
    };
    for (const TCase& c : cases) {
        std::ofstream(path) << c.Text;
        std::vector<TOpening> openings;
        std::string error;
        EXPECT_EQ(ReadOpenings(path, openings, error), c.Fault.empty()) << c.Text;
        EXPECT_NE(error.find(c.Fault), std::string::npos) << error;
    }
    std::remove(path.c_str());
}

}  // namespace
