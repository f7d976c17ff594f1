// What the engine program keeps between commands: the game so far, the
// options, the master that thinks about it, and the search under way.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "endgame_tables.h"
#include "game_state.h"
#include "master.h"
#include "opening_book.h"

// Bounds on what a command may ask for. The program uses the defaults;
// the fuzz target lowers them so that no input thinks for long.
struct TEngineBounds {
    int64_t MaxMoveTimeMs = 3'600'000;     // the longest `go movetime`, and `go depth`'s time
    int32_t MaxDepth = 100;                // the deepest `go depth`
    std::size_t TableMegabytes = 64;       // the master's transposition table at the start
    std::size_t MaxTableMegabytes = 4096;  // the largest `setoption name Hash`
    int32_t Threads = DefaultThreads();    // the search threads at the start
    int32_t MaxThreads = 256;              // the most `setoption name Threads`

    // Every core the machine has.
    static int32_t DefaultThreads();
};

// A line of a search's answer, written as it comes.
using TEngineOutput = std::function<void(const std::string& line)>;

// What a search job is given: where its lines go, the flag that ends it,
// and whether it may wait for that flag (a `go infinite` that has found
// all there is to find answers only when stopped).
struct TSearchContext {
    TEngineOutput Emit;
    const std::atomic<bool>& Stop;
    bool MayWait = false;

    // Returns once the flag is set.
    void WaitForStop() const;
};

using TSearchJob = std::function<void(const TSearchContext& context)>;

class TEngineSession {
public:
    // Without `output` the session is synchronous: a search runs within
    // the command that starts it and its lines are that command's answer,
    // as the tests and the fuzz target want. With it, a search runs on a
    // worker thread, and its lines go to `output`, from that thread, as
    // they come, while commands go on being read.
    explicit TEngineSession(TEngineBounds bounds = {}, TEngineOutput output = {});
    // Ends a search under way.
    ~TEngineSession();
    TEngineSession(const TEngineSession&) = delete;
    TEngineSession& operator=(const TEngineSession&) = delete;

    const TEngineBounds& Bounds() const { return bounds_; }

    // The position to think about, and the game's positions before it,
    // oldest first (a position met again is a draw to the master).
    const TGameState& Position() const { return position_; }
    const std::vector<TGameState>& Earlier() const { return earlier_; }
    void SetGame(const TGameState& position, std::vector<TGameState> earlier);

    // The master, made at its first use and again after the table's size
    // changed: its table is large.
    TMaster& Master();
    // The endgame tables the searches probe: none until loaded. A search
    // keeps the tables it began with, whatever is loaded meanwhile.
    std::shared_ptr<const TEndgameTables> Tables() const { return tables_; }
    void SetTables(std::shared_ptr<const TEndgameTables> tables) { tables_ = std::move(tables); }
    // The opening book the program carries (none in tests that give none),
    // and whether the master plays from it: off until `setoption name Book
    // value true`, so that a match measures the search alone.
    const std::shared_ptr<const TOpeningBook>& Book() const { return book_; }
    void SetBook(std::shared_ptr<const TOpeningBook> book) { book_ = std::move(book); }
    bool BookOn() const { return bookOn_; }
    void SetBookOn(bool on) { bookOn_ = on; }
    // The book's move for the position set up, chosen among its equal
    // choices by a generator of fixed seed, so that a run repeats; 0 when
    // the book is off or does not hold the position.
    int32_t BookMove();
    // Makes the master and its table now if they are not made at their
    // size yet, so that the next search does not spend its time on it.
    // Does nothing while a search goes on: its table is the one asked for,
    // since every command that could change the size ends it first.
    void PrepareMaster();
    // Whether the master's table is made at the size asked for.
    bool TableReady() const { return master_ && master_->TableMegabytes() == tableMegabytes_; }

    // The options of `setoption`, within the bounds.
    int32_t Threads() const { return threads_; }
    void SetThreads(int32_t threads) { threads_ = threads; }
    std::size_t TableMegabytes() const { return tableMegabytes_; }
    void SetTableMegabytes(std::size_t megabytes) { tableMegabytes_ = megabytes; }
    int32_t MultiPv() const { return multiPv_; }
    void SetMultiPv(int32_t lines) { multiPv_ = lines; }
    // The rules of the games set up from now on; a change of them begins a
    // new game at the start position, since the rules are the game's.
    ERules Rules() const { return rules_; }
    void SetRules(ERules rules);

    // Runs `job`: synchronously, returning the lines it wrote; or on the
    // worker thread, returning none. `endless` marks a search that ends
    // only when stopped.
    std::vector<std::string> StartSearch(TSearchJob job, bool endless);
    // Ends the search under way, if any: its last line is written when
    // this returns.
    void StopSearch();
    // Waits for the search under way to end by itself; one that would not
    // is stopped.
    void FinishSearch();
    bool Threaded() const { return static_cast<bool>(output_); }

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

private:
    TEngineBounds bounds_;
    TEngineOutput output_;
    TGameState position_ = TGameState::Start();
    std::vector<TGameState> earlier_;
    std::unique_ptr<TMaster> master_;
    std::shared_ptr<const TEndgameTables> tables_;
    std::shared_ptr<const TOpeningBook> book_;
    bool bookOn_ = false;
    std::mt19937_64 bookRandom_{0x7A1B0B00CULL};
    int32_t threads_ = 1;
    std::size_t tableMegabytes_ = 64;
    int32_t multiPv_ = 1;
    ERules rules_ = ERules::Program;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool endless_ = false;
    bool quit_ = false;
};
