// Thinking on the opponent's time: the position searched, a stop that
// leaves nothing running, and a reply that goes on from the table.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game_state.h"
#include "master.h"
#include "ponder.h"
#include "search_limits.h"

namespace {

int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::stoi(line.substr(8));
        }
    }
    return -1;
}

// A joined thread can still be counted for a moment while the kernel
// finishes its exit; one left running stays.
bool ThreadsComeBackTo(int count) {
    for (int i = 0; i < 200 && ThreadCount() != count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ThreadCount() == count;
}

void WaitUntilDone(const TPonder& ponder) {
    while (ponder.Searching()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The first moves of a game: the master's reply to the person's cell 3
// from the start, and its game so far.
struct TAfterReply {
    std::vector<TGameState> Earlier;
    TGameState State;  // the person to move
};

TAfterReply AfterAReply(TMaster& master, int32_t depth) {
    TAfterReply game;
    TGameState state = TGameState::Start();
    game.Earlier.push_back(state);
    PlayStateMove(state, 3);
    game.Earlier.push_back(state);
    PlayStateMove(state, master.ChooseMove(state, game.Earlier, DepthOnlyWithoutTraps(depth)));
    game.State = state;
    return game;
}

}  // namespace

TEST(PonderTest, SearchesThePositionAfterTheExpectedReply) {
    TMaster master(16);
    const TAfterReply game = AfterAReply(master, 8);
    const int32_t expected = master.StoredMove(game.State);
    ASSERT_NE(expected, 0) << "the reply's principal variation goes on";
    TGameState afterExpected = game.State;
    PlayStateMove(afterExpected, expected);

    TPonder ponder(master);
    ponder.Start(game.State, game.Earlier, DepthOnlyWithoutTraps(3));
    EXPECT_TRUE(ponder.Running());
    ponder.Stop();
    EXPECT_FALSE(ponder.Running());
    EXPECT_EQ(ponder.Opponent(), game.State);
    EXPECT_EQ(ponder.Searched(), afterExpected);

    // Nothing expected: the opponent's own position.
    master.Clear();
    ponder.Start(game.State, game.Earlier, DepthOnlyWithoutTraps(3));
    ponder.Stop();
    EXPECT_EQ(ponder.Searched(), game.State);
    EXPECT_EQ(ponder.Searches(), 2);

    // After the game's end there is nothing to think about.
    TGameState won = game.State;
    won.Bases[1] = 82;
    ASSERT_NE(StateGameResult(won), 0);
    ponder.Start(won, game.Earlier, DepthOnlyWithoutTraps(3));
    EXPECT_FALSE(ponder.Running());
    EXPECT_EQ(ponder.Searches(), 2);
}

// With no limit but the flag, Stop ends the search and its helpers, and so
// do Start and the destructor; the master then answers as usual.
TEST(PonderTest, StopEndsASearchWithoutLimitAndLeavesNoThread) {
    for (const int32_t threads : {1, 2}) {
        SCOPED_TRACE(threads);
        TMaster master(16);
        const TAfterReply game = AfterAReply(master, 6);
        TMasterLimits endless;
        endless.TimeMs = TMasterLimits::kNoTimeLimit;
        endless.Threads = threads;
        const int before = ThreadCount();
        {
            TPonder ponder(master);
            ponder.Start(game.State, game.Earlier, endless);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_TRUE(ponder.Searching());
            ponder.Stop();
            EXPECT_FALSE(ponder.Running());
            EXPECT_FALSE(ponder.Searching());
            EXPECT_TRUE(ThreadsComeBackTo(before));

            // Told to stop, it no longer counts as running; the thread is
            // joined by the next Stop or Start.
            ponder.Start(game.State, game.Earlier, endless);
            ponder.RequestStop();
            EXPECT_FALSE(ponder.Running());
            ponder.Start(game.State, game.Earlier, endless);
            EXPECT_TRUE(ponder.Running());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }  // destroyed while it searches
        EXPECT_TRUE(ThreadsComeBackTo(before));
        const int32_t move = master.ChooseMove(game.State, game.Earlier, DepthOnlyWithoutTraps(4));
        EXPECT_GT(game.State.Cells[PlayerPit[game.State.ToMove][move]], 0);
        EXPECT_EQ(master.LastInfo().Depth, 4);
    }
}

// The reply the table expected is searched from what the pondering stored:
// the same depth for a small part of the nodes a cold table needs. The
// iterations pondered are cut off by the time's limit in play; here by a
// depth, so that the test does not depend on the machine's speed.
TEST(PonderTest, AnExpectedReplyIsSearchedFromTheWarmTable) {
    for (const int32_t firstCell : {3, 7}) {
        SCOPED_TRACE(firstCell);
        TMaster master(16);
        TGameState state = TGameState::Start();
        std::vector<TGameState> earlier{state};
        PlayStateMove(state, firstCell);
        const int32_t move = master.ChooseMove(state, earlier, DepthOnlyWithoutTraps(8));
        earlier.push_back(state);
        PlayStateMove(state, move);
        const int32_t expected = master.StoredMove(state);
        ASSERT_NE(expected, 0);

        TPonder ponder(master);
        ponder.Start(state, earlier, DepthOnlyWithoutTraps(11));
        WaitUntilDone(ponder);
        ponder.Stop();
        ASSERT_EQ(ponder.LastInfo().Depth, 11);

        // The person plays the expected reply.
        earlier.push_back(state);
        PlayStateMove(state, expected);
        TMaster cold(16);
        cold.ChooseMove(state, earlier, DepthOnlyWithoutTraps(11));
        master.ChooseMove(state, earlier, DepthOnlyWithoutTraps(11));
        EXPECT_EQ(master.LastInfo().Depth, cold.LastInfo().Depth);
        EXPECT_LT(master.LastInfo().Nodes * 5, cold.LastInfo().Nodes)
            << "warm " << master.LastInfo().Nodes << ", cold " << cold.LastInfo().Nodes;
    }
}
