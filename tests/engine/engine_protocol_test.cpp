// The engine program's protocol, called as the function it is: answers to
// each command, refusals that leave the game alone, the levels' moves for
// either side against the window's own way of asking the opponent, and the
// threaded session's search that `stop` and other commands end.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ai.h"
#include "ai_snapshot.h"
#include "engine_moves.h"
#include "engine_protocol.h"
#include "engine_session.h"
#include "engine_test_session.h"
#include "level_choice.h"

namespace {

using EngineProtocolTest = EngineCommandTest;

TEST_F(EngineProtocolTest, AnswersToSimpleCommands) {
    struct TCase {
        std::string line;
        TLines answer;
    };
    const TCase cases[] = {
        {"isready", {"readyok"}},
        {"isready\r", {"readyok"}},
        {"  \t isready  ", {"readyok"}},
        {"", {}},
        {" \t ", {}},
        {"stop", {}},
        {"d",
         {"black 9 9 9 9 9 9 9 9 9 base 0 tuz 0", "white 9 9 9 9 9 9 9 9 9 base 0 tuz 0",
          "tomove white"}},
        {"show",
         {"black 9 9 9 9 9 9 9 9 9 base 0 tuz 0", "white 9 9 9 9 9 9 9 9 9 base 0 tuz 0",
          "tomove white"}},
        // White's 1 sows 1..9; Black's 2 ends in White's cell 1 with two
        // balls and takes them.
        {"position start moves 1 2", {}},
        {"d",
         {"black 9 1 10 10 10 10 10 10 10 base 2 tuz 0",
          "white 0 10 10 10 10 10 10 10 10 base 0 tuz 0", "tomove white"}},
        {"position start", {}},
        {"d",
         {"black 9 9 9 9 9 9 9 9 9 base 0 tuz 0", "white 9 9 9 9 9 9 9 9 9 base 0 tuz 0",
          "tomove white"}},
        {"setoption name Threads value 2", {}},
        {"setoption name hash value 2", {}},
        {"setoption name MultiPV value 3", {}},
        {"ucinewgame", {}},
        {"uci",
         {"id name talvoro-engine " TALVORO_VERSION, "id author the Talvoro developers",
          "option name Threads type spin default 2 min 1 max 4",
          "option name Hash type spin default 2 min 1 max 8",
          "option name MultiPV type spin default 3 min 1 max 9",
          "option name Rules type combo default program var program var tournament",
          "option name Book type check default false", "uciok"}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Run(c.line), c.answer) << "'" << c.line << "'";
    }
    EXPECT_FALSE(session_.QuitRequested());
    EXPECT_EQ(Run("quit"), TLines{});
    EXPECT_TRUE(session_.QuitRequested());
}

TEST_F(EngineProtocolTest, RecordAndCellsGiveTheSameGame) {
    struct TCase {
        std::string record;
        std::string cells;
    };
    const TCase cases[] = {
        {"position record 87(10) 87(10) 22", "position start moves 8 8 2"},
        {"position record 1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68X 25 *",
         "position start moves 8 8 2 9 2 1 6 2"},
        {"position record 87(10) 87(10) moves 2 9", "position start moves 8 8 2 9"},
        {"position record", "position start"},
        {"position record moves 5", "position start moves 5"},
    };
    for (const TCase& c : cases) {
        ASSERT_EQ(Run(c.record), TLines{}) << c.record;
        const TLines fromRecord = Show();
        const std::vector<TGameState> earlier = session_.Earlier();
        ASSERT_EQ(Run(c.cells), TLines{}) << c.cells;
        EXPECT_EQ(fromRecord, Show()) << c.record;
        EXPECT_EQ(earlier, session_.Earlier()) << c.record;
    }
    // Four moves: White to move again.
    Run("position record 87(10) 87(10) 22 99(22)");
    EXPECT_EQ(Show().back(), "tomove white");
    EXPECT_EQ(session_.Earlier().size(), 4u);
    EXPECT_EQ(session_.Earlier().front(), TGameState::Start());
}

TEST_F(EngineProtocolTest, BadInputIsRefusedInOneLineAndChangesNothing) {
    ASSERT_EQ(Run("position start moves 4 4"), TLines{});
    const TLines before = Show();
    const std::string binary("\x01\xff\x00go\x7f", 6);
    const std::string tooLong(kMaxCommandLength + 1, 'x');
    const std::string longIsready = "isready" + std::string(kMaxCommandLength, ' ');
    const std::string lines[] = {
        "foo",
        "quit now",
        "isready please",
        "position",
        "position nowhere",
        "position start 5",
        "position start moves 10",
        "position start moves -1",
        "position start moves x",
        "position start moves 1 0",    // a pass while Black has balls
        "position start moves 1 2 1",  // White's cell 1 was emptied
        "position record 11(10)",      // the record says what did not happen
        "position record 87(10) 87(12)",
        "position record 1. 87(10) xx",
        "go",
        "go level",
        "go level 2",
        "go level 7",
        "go level -1",
        "go depth 0",
        "go depth 41",
        "go depth 99999999999999999999999999",
        "go movetime -5",
        "go movetime 2001",
        "go movetime 1.5",
        "go movetime 10 depth 3",
        "go nodes 0",
        "go nodes x",
        "go nodes 5 depth 3",
        "go wtime",
        "go wtime x btime 100",
        "go wtime 100 btime",
        "go wtime 100 wtime 100",
        "go wtime 100 depth 3",
        "go wtime --5",
        "go wtime 1.5",
        "go wtime 864000001",
        "go wtime 100 movestogo 10001",
        "go btime 1000 binc 10",  // White is to move
        "go movestogo 5",
        "go infinite 5",
        "uci now",
        "ucinewgame please",
        "setoption",
        "setoption name Threads",
        "setoption name Threads value 0",
        "setoption name Threads value 5",
        "setoption name Hash value 9",
        "setoption name Hash value x",
        "setoption name MultiPV value 10",
        "setoption name Ponder value 1",
        "setoption name Threads to 2",
        binary,
        tooLong,
        longIsready,
    };
    for (const std::string& line : lines) {
        const TLines answer = Run(line);
        ASSERT_EQ(answer.size(), 1u) << line.substr(0, 60);
        EXPECT_EQ(answer[0].rfind("error ", 0), 0u) << answer[0];
        EXPECT_LE(answer[0].size(), 400u) << line.substr(0, 60);
        for (const char c : answer[0]) {
            const unsigned char byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << line.substr(0, 60);
        }
        EXPECT_EQ(Show(), before) << line.substr(0, 60);
    }
    EXPECT_FALSE(session_.QuitRequested());
}

// The cells of an `info` line's principal variation, played from `state`;
// false when one of them is not a move there.
bool PlaysOut(TGameState state, const std::string& line) {
    std::istringstream words(line.substr(line.find(" pv ") + 4));
    int32_t cell = 0;
    while (words >> cell) {
        std::string reason;
        if (cell < 1 || !PlayCheckedMove(state, cell, reason)) {
            return false;
        }
    }
    return true;
}

TEST_F(EngineProtocolTest, MasterAnswersWithInfoLinesAndALegalMove) {
    const std::regex info(
        "info depth \\d+ seldepth \\d+ score -?\\d+ nodes \\d+ nps \\d+ time \\d+ pv( [1-9])+");
    const std::string positions[] = {"position start", "position start moves 1 2 9",
                                     "position record 87(10) 87(10) 22 99(22) 23"};
    for (const std::string& position : positions) {
        ASSERT_EQ(Run(position), TLines{});
        const TGameState state = session_.Position();
        for (const std::string go : {"go depth 3", "go movetime 0", "go movetime 20"}) {
            const TLines answer = Run(go);
            ASSERT_GE(answer.size(), 2u) << position << " / " << go;
            for (size_t i = 0; i + 1 < answer.size(); ++i) {
                EXPECT_TRUE(std::regex_match(answer[i], info)) << answer[i];
                EXPECT_TRUE(PlaysOut(state, answer[i])) << answer[i];
            }
            const std::string& best = answer.back();
            ASSERT_EQ(best.rfind("bestmove ", 0), 0u) << best;
            const int cell = std::stoi(best.substr(9));
            ASSERT_TRUE(cell >= 1 && cell <= 9) << best;
            EXPECT_GT(state.Cells[PlayerPit[state.ToMove][cell]], 0) << position << " / " << go;
        }
        EXPECT_EQ(session_.Position(), state) << "thinking changed the game";
    }
}

TEST_F(EngineProtocolTest, SideWithoutABallAnswersZero) {
    // White's row is empty and Black may go on; White must pass.
    TGameState state;
    state.Cells[12] = 5;
    state.Bases[1] = 70;
    state.Bases[2] = 87 - 5;
    state.ToMove = 1;
    session_.SetGame(state, {});
    for (const std::string go : {"go level 1", "go level 5", "go depth 5", "go movetime 10"}) {
        const TLines answer = Run(go);
        ASSERT_FALSE(answer.empty()) << go;
        EXPECT_EQ(answer.back(), "bestmove 0") << go;
    }
}

TEST(EngineMovesTest, PassesOnlyWithoutABallAndNothingAfterTheEnd) {
    std::string reason;
    TGameState start = TGameState::Start();
    EXPECT_FALSE(PlayCheckedMove(start, 0, reason));
    EXPECT_EQ(start, TGameState::Start());

    TGameState empty;
    empty.Cells[12] = 5;
    empty.Bases[1] = 70;
    empty.Bases[2] = 82 - 5;
    empty.ToMove = 1;
    EXPECT_FALSE(PlayCheckedMove(empty, 3, reason));
    ASSERT_TRUE(PlayCheckedMove(empty, 0, reason)) << reason;
    EXPECT_EQ(empty.ToMove, 2);

    TGameState won = TGameState::Start();
    won.Bases[2] = 82;
    EXPECT_EQ(StateGameResult(won), 2);
    EXPECT_FALSE(PlayCheckedMove(won, 1, reason));
    EXPECT_EQ(won.ToMove, 1);
}

// Positions of a game of random moves, each side to move in turn.
std::vector<TGameState> PlayedStates(uint32_t seed, int32_t count) {
    std::mt19937 random(seed);
    std::vector<TGameState> states;
    TGameState state = TGameState::Start();
    while (static_cast<int32_t>(states.size()) < count) {
        std::vector<int32_t> cells;
        for (int32_t n = 1; n <= 9; ++n) {
            if (state.Cells[PlayerPit[state.ToMove][n]] > 0) {
                cells.push_back(n);
            }
        }
        std::string reason;
        const int32_t cell = cells.empty() ? 0 : cells[random() % cells.size()];
        if (StateGameResult(state) != 0 || !PlayCheckedMove(state, cell, reason)) {
            state = TGameState::Start();
            continue;
        }
        states.push_back(state);
    }
    return states;
}

// The board's rows, bases and tuz swapped: the same game with the players'
// parts exchanged.
TGameState Swapped(const TGameState& state) {
    TGameState swapped;
    for (int32_t n = 1; n <= 9; ++n) {
        swapped.Cells[n] = state.Cells[n + 9];
        swapped.Cells[n + 9] = state.Cells[n];
    }
    swapped.Bases[1] = state.Bases[2];
    swapped.Bases[2] = state.Bases[1];
    swapped.Tuz[1] = state.Tuz[2];
    swapped.Tuz[2] = state.Tuz[1];
    swapped.ToMove = OtherPlayer[state.ToMove];
    return swapped;
}

// The window asks the opponent for Black's move; the engine must ask it
// the same for Black, and the same, mirrored, for White.
TEST(EngineLevelsTest, EitherSideGetsTheWindowsChoice) {
    for (const TGameState& state : PlayedStates(2024, 120)) {
        const TGameState black = state.ToMove == 2 ? state : Swapped(state);
        ASSERT_EQ(MoverSnapshot(state), MoverSnapshot(black));
        TAi ai;
        ai.Position = MoverSnapshot(black);
        for (const int32_t level : {1, 3, 5}) {
            EXPECT_EQ(ChooseAtLevel(state, level).Cell, ai.ChooseMove(level)) << "level " << level;
        }
    }
}

// The moves of every line of `levels` half-moves, counted on the board's
// own moves.
int64_t LinesOfPlay(const TGameState& state, int32_t levels) {
    int64_t moves = 0;
    for (int32_t n = 1; n <= 9 && levels > 0; ++n) {
        TGameState next = state;
        std::string reason;
        if (state.Cells[PlayerPit[state.ToMove][n]] > 0 && PlayCheckedMove(next, n, reason)) {
            moves += 1 + LinesOfPlay(next, levels - 1);
        }
    }
    return moves;
}

TEST(EngineLevelsTest, NodesAreTheMovesOfTheLookAhead) {
    for (const TGameState& state : PlayedStates(77, 6)) {
        for (const int32_t level : {1, 3, 5}) {
            EXPECT_EQ(ChooseAtLevel(state, level).Nodes, LinesOfPlay(state, level)) << level;
        }
    }
}

// With MultiPV the best moves come in order, each in its own line, and the
// answer is the first of them; a position with fewer moves gives fewer.
TEST_F(EngineProtocolTest, MultiPvReportsTheBestMovesInOrder) {
    const std::regex numbered(
        "info depth (\\d+) seldepth \\d+ multipv (\\d) score (-?\\d+) .* pv ([1-9]).*");
    struct TCase {
        std::string Position;
        size_t Lines;
    };
    const TCase cases[] = {{"position start moves 1 2 9", 4},
                           {"position record 87(10) 87(10) 22 99(22) 23", 4}};
    ASSERT_EQ(Run("setoption name MultiPV value 4"), TLines{});
    for (const TCase& c : cases) {
        ASSERT_EQ(Run(c.Position), TLines{});
        const TLines answer = Run("go depth 5");
        std::vector<std::vector<std::pair<int, int>>> byDepth(6);  // (score, cell) by depth
        for (size_t i = 0; i + 1 < answer.size(); ++i) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(answer[i], match, numbered)) << answer[i];
            auto& lines = byDepth[std::stoul(match[1])];
            EXPECT_EQ(std::stoul(match[2]), lines.size() + 1) << answer[i];
            lines.emplace_back(std::stoi(match[3]), std::stoi(match[4]));
        }
        for (int depth = 1; depth <= 5; ++depth) {
            const auto& lines = byDepth[static_cast<size_t>(depth)];
            ASSERT_EQ(lines.size(), c.Lines) << c.Position << " depth " << depth;
            std::set<int> cells;
            for (size_t i = 0; i < lines.size(); ++i) {
                cells.insert(lines[i].second);
                if (i > 0) {
                    EXPECT_LE(lines[i].first, lines[i - 1].first) << c.Position;
                }
            }
            EXPECT_EQ(cells.size(), lines.size()) << c.Position;
        }
        EXPECT_EQ(answer.back(), "bestmove " + std::to_string(byDepth[5][0].second));
    }
    // White with two non-empty cells: two lines, however many are asked for.
    TGameState two;
    two.Cells[3] = 1;
    two.Cells[7] = 2;
    two.Cells[12] = 5;
    two.Bases[1] = 70;
    two.Bases[2] = 162 - 70 - 8;
    session_.SetGame(two, {});
    const TLines answer = Run("go depth 3");
    ASSERT_GE(answer.size(), 3u);
    EXPECT_NE(answer[answer.size() - 3].find("multipv 1 "), std::string::npos);
    EXPECT_NE(answer[answer.size() - 2].find("multipv 2 "), std::string::npos);
}

// A session with a worker thread, its lines gathered as the program would
// write them.
class ThreadedSessionTest : public ::testing::Test {
protected:
    TLines Run(const std::string& line) { return HandleCommand(line, session_); }

    // Waits until a written line begins with `prefix` (a few seconds at most).
    bool WaitFor(const std::string& prefix) {
        std::unique_lock<std::mutex> hold(lock_);
        return written_.wait_for(hold, std::chrono::seconds(20), [&] {
            return std::any_of(lines_.begin(), lines_.end(),
                               [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        });
    }
    TLines Written() {
        std::lock_guard<std::mutex> hold(lock_);
        return lines_;
    }
    void Forget() {
        std::lock_guard<std::mutex> hold(lock_);
        lines_.clear();
    }
    // The single `bestmove` written, which must be the last line.
    int32_t BestMove() {
        const TLines lines = Written();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("bestmove ", 0) == 0; }),
            1);
        if (lines.empty() || lines.back().rfind("bestmove ", 0) != 0) {
            ADD_FAILURE() << "no bestmove at the end";
            return -1;
        }
        return std::stoi(lines.back().substr(9));
    }

    std::mutex lock_;
    std::condition_variable written_;
    TLines lines_;
    TEngineSession session_{SmallBounds(), [this](const std::string& line) {
                                std::lock_guard<std::mutex> hold(lock_);
                                lines_.push_back(line);
                                written_.notify_all();
                            }};
};

TEST_F(ThreadedSessionTest, StopEndsAnEndlessSearchWithALegalMove) {
    for (const std::string threads : {"1", "2"}) {
        Forget();
        ASSERT_EQ(Run("setoption name Threads value " + threads), TLines{});
        ASSERT_EQ(Run("position start moves 1 2 9"), TLines{});
        const TGameState state = session_.Position();
        EXPECT_EQ(Run("go infinite"), TLines{});
        ASSERT_TRUE(WaitFor("info depth 3 "));
        // Still searching: answered at once, and no answer to the search yet.
        EXPECT_EQ(Run("isready"), TLines{"readyok"});
        EXPECT_EQ(Run("d").back(), "tomove black");
        EXPECT_EQ(Written().back().rfind("info ", 0), 0u);
        EXPECT_EQ(Run("stop"), TLines{});
        const int32_t cell = BestMove();
        ASSERT_GE(cell, 1);
        EXPECT_GT(state.Cells[PlayerPit[state.ToMove][cell]], 0);
        // Nothing runs now: a second stop says nothing.
        EXPECT_EQ(Run("stop"), TLines{});
        EXPECT_EQ(BestMove(), cell);
    }
}

TEST_F(ThreadedSessionTest, OtherCommandsEndTheSearchBeforeTheyAct) {
    ASSERT_EQ(Run("position start"), TLines{});
    EXPECT_EQ(Run("go movetime 2000"), TLines{});
    ASSERT_TRUE(WaitFor("info depth 2 "));
    // The search is stopped and answers for the start before the move.
    EXPECT_EQ(Run("position start moves 5"), TLines{});
    const int32_t cell = BestMove();
    EXPECT_TRUE(cell >= 1 && cell <= 9);
    EXPECT_EQ(session_.Earlier().size(), 1u);
    Forget();
    EXPECT_EQ(Run("go movetime 2000"), TLines{});
    ASSERT_TRUE(WaitFor("info depth 2 "));
    EXPECT_EQ(Run("quit"), TLines{});
    EXPECT_TRUE(session_.QuitRequested());
    EXPECT_GE(BestMove(), 1);
}

TEST_F(ThreadedSessionTest, ASearchWithALimitAnswersByItself) {
    ASSERT_EQ(Run("position start moves 3"), TLines{});
    EXPECT_EQ(Run("go depth 4"), TLines{});
    ASSERT_TRUE(WaitFor("bestmove "));
    EXPECT_NE(
        std::find_if(Written().begin(), Written().end(),
                     [](const std::string& line) { return line.rfind("info depth 4 ", 0) == 0; }),
        Written().end());
    Forget();
    // A level answers at once, from the command itself.
    const TLines level = Run("go level 3");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level.back().rfind("bestmove ", 0), 0u);
    EXPECT_TRUE(Written().empty());
}

}  // namespace
