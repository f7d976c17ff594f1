// The analysis of a game: the marks by what a move lost, a known blunder
// found, the same analysis every time at a fixed depth, a stopped analysis
// that gives nothing, and the analysis as a record's comment.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "analysis.h"
#include "analysis_text.h"
#include "game_replay.h"

namespace {

std::vector<TMoveRecord> MovesOf(const std::vector<int32_t>& cells) {
    TGameReplay replay;
    for (const int32_t cell : cells) {
        replay.Play(cell);
    }
    return replay.Records();
}

// Twenty-five sound moves; then Black's 9 leaves an even count where
// White's 5 lands, and White takes 22 balls.
const std::vector<int32_t> kBlunderGame = {2, 2, 9, 4, 6, 5, 9, 6, 5, 7, 3, 8, 2, 6,
                                           1, 5, 6, 2, 1, 5, 8, 8, 9, 6, 3, 9, 5};
constexpr size_t kBlunder = 25;  // the index of Black's 9

std::vector<int32_t> RandomCells(uint32_t seed, int32_t count) {
    std::mt19937 random(seed);
    TGameReplay replay;
    std::vector<int32_t> cells;
    while (replay.Result() == 0 && replay.Moves() < count) {
        const std::vector<int32_t> playable = PlayableCells(replay.Position());
        const int32_t cell =
            playable.empty() ? 0 : playable[random() % static_cast<uint32_t>(playable.size())];
        replay.Play(cell);
        cells.push_back(cell);
    }
    return cells;
}

constexpr int32_t kWon = TMaster::kMateScore - 9;  // won in 9 half-moves
constexpr int32_t kLost = -kWon;

TEST(Analysis, MarksByWhatTheMoveLost) {
    const struct {
        const char* what;
        int32_t before, after, best, played;
        EMoveMark mark;
    } cases[] = {
        {"a ball and a half", 150, 1, 3, 4, EMoveMark::None},
        {"just under two balls", 250, 51, 3, 4, EMoveMark::None},
        {"two balls", 250, 50, 3, 4, EMoveMark::Dubious},
        {"just under five", 0, -499, 3, 4, EMoveMark::Dubious},
        {"five balls", 0, -500, 3, 4, EMoveMark::Mistake},
        {"just under ten", 300, -699, 3, 4, EMoveMark::Mistake},
        {"ten balls", 300, -700, 3, 4, EMoveMark::Blunder},
        {"the best move itself, whatever the scores say", 300, -900, 4, 4, EMoveMark::None},
        {"a pass", 300, -900, 0, 0, EMoveMark::None},
        {"better than the best", -200, 300, 3, 4, EMoveMark::None},
        {"a won game let go", kWon, 999, 3, 4, EMoveMark::Blunder},
        {"a won game let go, ten balls ahead still", kWon, 1000, 3, 4, EMoveMark::None},
        {"a lost game walked into", -999, kLost, 3, 4, EMoveMark::Blunder},
        {"a lost game walked into from ten balls behind", -1000, kLost, 3, 4, EMoveMark::None},
        {"won still, if slower", kWon, kWon - 20, 3, 4, EMoveMark::None},
        {"lost anyway", kLost, kLost + 8, 3, 4, EMoveMark::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkOf(c.before, c.after, c.best, c.played), c.mark) << c.what;
    }
}

TEST(Analysis, AKnownBlunderIsMarked) {
    TAnalysisLimits limits;
    limits.Depth = 5;
    limits.TableMegabytes = 4;
    const std::optional<TGameAnalysis> analysis = AnalyseGame(MovesOf(kBlunderGame), limits);
    ASSERT_TRUE(analysis);
    ASSERT_EQ(analysis->Moves.size(), kBlunderGame.size());
    const TMoveAnalysis& blunder = analysis->Moves[kBlunder];
    EXPECT_EQ(blunder.Mark, EMoveMark::Blunder) << AnalysisComment(blunder);
    EXPECT_NE(blunder.Best, kBlunderGame[kBlunder]);
    EXPECT_GE(blunder.Before - blunder.After, kBlunderLoss);
    // White's capture is the best move there, and worth it.
    const TMoveAnalysis& capture = analysis->Moves[kBlunder + 1];
    EXPECT_EQ(capture.Best, kBlunderGame[kBlunder + 1]);
    EXPECT_EQ(capture.Mark, EMoveMark::None);
    EXPECT_GE(capture.After, 1500) << AnalysisComment(capture);
}

TEST(Analysis, AFixedDepthGivesTheSameAnalysisEveryTime) {
    const std::vector<TMoveRecord> moves = MovesOf(RandomCells(5, 60));
    TAnalysisLimits limits;
    limits.Depth = 6;
    limits.TableMegabytes = 4;
    limits.Threads = 1;
    const std::optional<TGameAnalysis> first = AnalyseGame(moves, limits);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Moves.size(), moves.size());
    int32_t marked = 0;
    for (const TMoveAnalysis& move : first->Moves) {
        marked += move.Mark != EMoveMark::None ? 1 : 0;
    }
    EXPECT_GT(marked, 0) << "random moves make mistakes";
    // Nothing searched before counts: each position scores as it does for
    // a master that never searched anything else.
    TGameReplay replay;
    std::vector<TGameState> earlier;
    for (size_t i = 0; i < moves.size(); ++i) {
        TGameState before = replay.Position();
        if (!PlayableCells(before).empty()) {
            TMaster fresh(1);
            TMasterLimits depth;
            depth.TimeMs = TMasterLimits::kNoTimeLimit;
            depth.MaxDepth = limits.Depth;
            TSearchInfo found;
            fresh.ChooseMove(before, earlier, depth,
                             [&found](const TSearchInfo& info) { found = info; });
            EXPECT_EQ(first->Moves[i].Before, found.Score) << "move " << i + 1;
            EXPECT_EQ(first->Moves[i].Best, found.BestMove) << "move " << i + 1;
        }
        earlier.push_back(before);
        replay.Play(moves[i].Player, moves[i].StartNumber);
    }
    limits.Threads = 2;
    for (int run = 0; run < 2; ++run) {
        const std::optional<TGameAnalysis> again = AnalyseGame(moves, limits);
        ASSERT_TRUE(again);
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_EQ(again->Moves[i], first->Moves[i])
                << "move " << i + 1 << ": " << AnalysisComment(again->Moves[i]) << " against "
                << AnalysisComment(first->Moves[i]);
        }
    }
}

// Moves after the position where the rules end the game are not judged;
// a pass loses nothing.
TEST(Analysis, StopsAtTheEndOfTheGameByTheRules) {
    std::vector<int32_t> cells;
    TGameReplay replay;
    for (uint32_t seed = 1; replay.EndedAfter() < 0 || replay.EndedAfter() + 3 > replay.Moves();
         ++seed) {
        cells = RandomCells(seed, 400);
        replay = TGameReplay();
        for (const int32_t cell : cells) {
            replay.Play(cell);
        }
        // Played on after the end, as some servers do.
        for (int extra = 0; extra < 3 && replay.EndedAfter() >= 0; ++extra) {
            const std::vector<int32_t> playable = PlayableCells(replay.Position());
            cells.push_back(playable.empty() ? 0 : playable.front());
            replay.Play(cells.back());
        }
    }
    TAnalysisLimits limits;
    limits.Depth = 2;
    limits.TableMegabytes = 1;
    const std::optional<TGameAnalysis> analysis = AnalyseGame(MovesOf(cells), limits);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(static_cast<int32_t>(analysis->Moves.size()), replay.EndedAfter());
    for (size_t i = 0; i < analysis->Moves.size(); ++i) {
        if (replay.Records()[i].Balls == 0) {
            EXPECT_EQ(analysis->Moves[i].Mark, EMoveMark::None);
            EXPECT_EQ(analysis->Moves[i].After, analysis->Moves[i].Before);
        }
    }
}

// Stopped half-way, or destroyed while it runs, the analysis gives
// nothing and leaves no thread behind.
TEST(Analysis, AStoppedAnalysisGivesNothing) {
    const std::vector<TMoveRecord> moves = MovesOf(RandomCells(9, 40));
    TAnalysisLimits limits;
    limits.TimeMs = 50;
    limits.Threads = 2;
    limits.TableMegabytes = 1;
    std::atomic<int> ended{0};
    TGameAnalyser analyser(moves, limits, [&ended] { ++ended; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (analyser.Done() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(analyser.Done(), 3);
    analyser.Stop();
    analyser.Wait();
    EXPECT_TRUE(analyser.Ended());
    EXPECT_EQ(ended.load(), 1);
    EXPECT_LT(analyser.Done(), analyser.Total());
    EXPECT_FALSE(analyser.Result());

    const auto start = std::chrono::steady_clock::now();
    { TGameAnalyser running(moves, limits); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "the destructor stops the workers before it joins them";
}

TEST(AnalysisText, ReadBackAsWritten) {
    const struct {
        TMoveAnalysis move;
        int32_t played;
        const char* text;
    } cases[] = {
        {{150, -1275, 7, EMoveMark::Blunder}, 3, "?? [%eval 1.50 -12.75] [%best 7]"},
        {{-5, -5, 2, EMoveMark::None}, 2, "[%eval -0.05 -0.05] [%best 2]"},
        {{-300, -300, 0, EMoveMark::None}, 0, "[%eval -3.00 -3.00] [%best 0]"},
        {{kWon, 400, 1, EMoveMark::Blunder}, 5, "?? [%eval #9 4.00] [%best 1]"},
        {{-TMaster::kMateScore, -TMaster::kMateScore, 0, EMoveMark::None},
         0,
         "[%eval #-0 #-0] [%best 0]"},
        {{120, -130, 6, EMoveMark::Dubious}, 4, "?! [%eval 1.20 -1.30] [%best 6]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnalysisComment(c.move), c.text);
        TMoveAnalysis read;
        ASSERT_TRUE(ReadAnalysisComment(c.text, c.played, read)) << c.text;
        EXPECT_EQ(read, c.move) << c.text;
    }
    // Other text around it is no matter, and the mark is worked out anew.
    TMoveAnalysis read;
    ASSERT_TRUE(ReadAnalysisComment("хорошо! ? [%eval 0.5 -10] [%best 9] конец", 3, read));
    EXPECT_EQ(read, (TMoveAnalysis{50, -1000, 9, EMoveMark::Blunder}));
}

TEST(AnalysisText, OtherCommentsAreNoAnalysis) {
    for (const char* text :
         {"", "Белые сдались", "[%eval 1.50] [%best 7]", "[%eval 1.50 2.00 3.00] [%best 7]",
          "[%eval 1.50 2.00]", "[%eval 1.50 2.00] [%best 10]", "[%eval x 2.00] [%best 1]",
          "[%eval 1.500 2.00] [%best 1]", "[%eval --1 2.00] [%best 1]",
          "[%eval 1.50 2.00] [%best 1 2]", "[%eval 5000.00 0] [%best 1]",
          "[%eval #10000 0] [%best 1]", "[%eval 1. 0] [%best 1]"}) {
        TMoveAnalysis read{1, 2, 3, EMoveMark::Mistake};
        EXPECT_FALSE(ReadAnalysisComment(text, 4, read)) << text;
        EXPECT_EQ(read, (TMoveAnalysis{1, 2, 3, EMoveMark::Mistake})) << text;
    }
}

}  // namespace
