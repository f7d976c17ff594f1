// An engine program in a seat: the project's own engine program answers
// a legal move through the poster; a program that cannot be started gives
// way to a legal move and says so.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine_seat.h"

namespace {

// Collects what the seat posts from its thread and runs it here.
class TPostBox {
public:
    TPoster Poster() {
        return [this](std::function<void()> work) {
            const std::lock_guard<std::mutex> lock(mutex_);
            posted_.push_back(std::move(work));
        };
    }
    // Runs the first thing posted, once there is one.
    void RunFirst() {
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (!posted_.empty()) {
                    auto work = std::move(posted_.front());
                    posted_.erase(posted_.begin());
                    work();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

TSeatTurn TurnAfter(const std::vector<int32_t>& moves) {
    TGameReplay replay;
    TSeatTurn turn;
    for (const int32_t cell : moves) {
        turn.Earlier.push_back(replay.Position());
        replay.Play(cell);
    }
    turn.Position = replay.Position();
    turn.Moves = moves;
    return turn;
}

TEST(EngineSeatTest, TheEngineProgramAnswersALegalMove) {
    TPostBox box;
    TEngineSeat seat(TALVORO_ENGINE, 50, box.Poster());
    for (const std::vector<int32_t>& moves : {std::vector<int32_t>{}, {2, 7, 5}}) {
        const TSeatTurn turn = TurnAfter(moves);
        int32_t answer = -1;
        seat.Ask(turn, [&](int32_t cell) { answer = cell; });
        box.RunFirst();
        ASSERT_TRUE(IsCellNumber(answer));
        EXPECT_GT(turn.Position.Cells[PlayerPit[turn.Position.ToMove][answer]], 0);
    }
    EXPECT_FALSE(seat.Failed());
}

TEST(EngineSeatTest, AProgramThatCannotStartGivesWayToALegalMove) {
    TPostBox box;
    TEngineSeat seat("/nonexistent/engine", 50, box.Poster());
    int32_t answer = -1;
    seat.Ask(TurnAfter({}), [&](int32_t cell) { answer = cell; });
    box.RunFirst();
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(seat.Failed());
}

}  // namespace
