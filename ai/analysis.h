// The analysis of a whole game by the master: every position searched on
// worker threads, and every move scored by what it lost against the
// master's best move there.
//
// For each move: the score of the position before it and after it, both in
// hundredths of a ball from the mover's side, the master's best move in
// the position before it, and a mark by what the move lost. Moves after
// the position where the rules end the game are not analysed: there is no
// game left to lose.
//
// Plain C++: the window and the engine program run it, and the tests.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "endgame_value.h"
#include "game_state.h"
#include "master.h"
#include "move_record.h"

// What a move lost, in hundredths of a ball, from which it gets each mark.
// Chosen by analysing games of the master against itself, against the
// levels and random games (README, "The analysis of a game").
constexpr int32_t kDubiousLoss = 200;   // "?!": 2 to 4 balls
constexpr int32_t kMistakeLoss = 500;   // "?": 5 to 9 balls
constexpr int32_t kBlunderLoss = 1000;  // "??": 10 balls or more

enum class EMoveMark { None, Dubious, Mistake, Blunder };

// "", "?!", "?" or "??".
const char* MarkText(EMoveMark mark);

struct TMoveAnalysis {
    int32_t Before = 0;  // the position before the move, from the mover's side
    int32_t After = 0;   // the position after it, from the mover's side
    // The master's move in the position before, 1..9; 0 when the mover had
    // no ball and passed.
    int32_t Best = 0;
    EMoveMark Mark = EMoveMark::None;

    bool operator==(const TMoveAnalysis& other) const {
        return Before == other.Before && After == other.After && Best == other.Best &&
               Mark == other.Mark;
    }
};

// The mark of a move that was `played`, given the scores and the best
// move: none for the best move itself and for a pass; "??" for a won game
// let go (less than ten balls ahead after it) or a lost one walked into
// (from less than ten balls behind); else by the balls lost.
EMoveMark MarkOf(int32_t before, int32_t after, int32_t best, int32_t played);

// Whether a score is a decided game, won or lost.
bool IsWonScore(int32_t score);
bool IsLostScore(int32_t score);

class TEndgameTables;

struct TAnalysisLimits {
    // Thinking time for each position; ignored when Depth is set.
    int64_t TimeMs = 100;
    // Searches this many half-moves in full, whatever the time, and gives
    // the same analysis every time.
    int32_t Depth = 0;
    // Endgame tables the masters probe, which must outlive the analysis; none: the search alone.
    const TEndgameTables* Tables = nullptr;
    // Worker threads, each with a master of its own; 0 for one a core.
    int32_t Threads = 0;
    // The transposition table of each worker's master.
    int32_t TableMegabytes = 32;
    // The rules the game was played by, which decide its passes and its end.
    ERules Rules = ERules::Program;
};

// The analysis of the moves of a game, one entry a move from the first on,
// up to the end of the game by the rules.
struct TGameAnalysis {
    std::vector<TMoveAnalysis> Moves;
    // With endgame tables, what they say of the position before each move,
    // from the mover's side, where they hold it (game/table_verdict.h words
    // it); empty without tables. Not written into the record: the tables
    // say it again.
    std::vector<std::optional<TTableProbe>> Tables;
};

// The analysis running on worker threads. The constructor starts them;
// Stop() asks them to return at once; the destructor stops and joins them,
// so no thread outlives the analyser.
class TGameAnalyser {
public:
    // `moves` are the game's moves from the start, each played by its own
    // mover (a player may move twice in a row). `onEnded`, when given, is
    // called once on a worker thread when the last worker has ended,
    // finished or stopped. Throws when no thread can be started.
    TGameAnalyser(const std::vector<TMoveRecord>& moves, const TAnalysisLimits& limits,
                  std::function<void()> onEnded = {});
    ~TGameAnalyser();
    TGameAnalyser(const TGameAnalyser&) = delete;
    TGameAnalyser& operator=(const TGameAnalyser&) = delete;

    void Stop();
    // Waits until every worker has ended.
    void Wait();

    // The moves analysed so far, and in all.
    int32_t Done() const { return done_.load(); }
    int32_t Total() const { return static_cast<int32_t>(jobs_.size()); }
    bool Ended() const { return ended_.load(); }

    // The whole analysis once every position has been searched; nothing
    // while the workers run or when they were stopped first.
    std::optional<TGameAnalysis> Result() const;

private:
    // One move: the position before it, searched for the best move, and
    // the position the move left, searched to the depth the first search
    // gave the move's reply, so that the two scores compare like the
    // scores of two moves in one search.
    struct TJob {
        TGameState Position;              // before the move, the mover to move
        std::vector<TGameState> Earlier;  // the game's positions before it
        int32_t Played = 0;               // the cell played, 0 for a pass
        TMoveAnalysis Found;
        std::optional<TTableProbe> Table;
    };
    struct TScore {
        int32_t Score = 0;  // from the side to move
        int32_t Best = 0;   // 0 when it had to pass or the game is over
        int32_t Depth = 0;  // the depth of the search that gave it
    };

    void Work();
    void Analyse(TMaster& master, TJob& job);
    // The score of `position` (its side to move to move) searched by the
    // limits, or to `depth` half-moves when it is above 0.
    TScore Search(TMaster& master, TGameState position, std::vector<TGameState> earlier,
                  int32_t depth);

    TAnalysisLimits limits_;
    std::vector<TJob> jobs_;
    std::function<void()> onEnded_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> next_{0};
    std::atomic<int32_t> done_{0};
    std::atomic<int32_t> working_{0};
    std::atomic<bool> ended_{false};
    std::vector<std::thread> threads_;  // last: they start once all else exists
};

// Analyses the game on worker threads and waits for the end.
std::optional<TGameAnalysis> AnalyseGame(const std::vector<TMoveRecord>& moves,
                                         const TAnalysisLimits& limits);
