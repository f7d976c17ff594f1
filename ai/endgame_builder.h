// The builder of the endgame tables: retrograde analysis, layer by layer.
//
// A layer holds the positions of one number of balls on the board. A move
// that takes balls into a base leads into a smaller layer, already built;
// one that takes none stays in the layer with the same bases. So a layer
// is solved on its own: its exits are known at once, and its moves within
// it are resolved pass after pass, the pass d settling the wins in d
// half-moves and every loss whose replies are all settled. What no pass
// settles is a draw: neither side can force a win, and best play goes
// round for ever or ends at 81 each. That is the master's own view of a
// game that goes round: it scores a position met again as a draw, and a
// forced win never needs one (the half-moves to the end fall at each move).
//
// Each set of rules asked is built in turn, its layers from its own
// smaller ones. The builder runs on as many threads as asked, reports its
// progress and stops soon after the stop flag is set; the layer then under
// way is lost, the ones written stay, and the next build goes on from them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "endgame_tables.h"

struct TBuildProgress {
    ERules Rules = ERules::Program;  // whose layer is under way
    int32_t Layer = 0;               // the layer under way, by its balls
    int32_t MaxLayer = 0;            // the last layer to build
    int32_t Pass = 0;                // 0 while the layer's moves are looked at, then 1..
    double Fraction = 0.0;           // of the whole build, roughly by the layers' sizes
};

struct TBuildOptions {
    int32_t MaxBalls = 6;
    // The rules whose layers are built, in this order.
    std::vector<ERules> Rules{kTableRules.begin(), kTableRules.end()};
    // Where the layers are read from and written to; empty: in memory only.
    std::string Folder;
    int32_t Threads = 2;
    const std::atomic<bool>* Stop = nullptr;
    // Called now and then, from the builder's threads, one call at a time.
    std::function<void(const TBuildProgress&)> OnProgress;
};

enum class EBuildResult { Done, Stopped, Failed };

struct TBuildReport {
    EBuildResult Result = EBuildResult::Done;
    std::string Error;       // English words, when it failed
    int32_t LayersRead = 0;  // found in the folder, whole
    int32_t LayersBuilt = 0;
};

// Builds (or reads) the layers 1..MaxBalls of each rules asked into
// `tables`, which must hold no layer of them yet. With a folder, the rules
// built first leave memory while the next are solved (their files are
// there) and are read back at the end: the peak is that of one set.
TBuildReport BuildEndgameTables(const TBuildOptions& options, TEndgameTables& tables);

// A build on a thread of its own, for a window that goes on meanwhile:
// Start, then Stop at any time; Wait (or the destructor) joins it.
class TEndgameBuildThread {
public:
    TEndgameBuildThread() = default;
    ~TEndgameBuildThread();
    TEndgameBuildThread(const TEndgameBuildThread&) = delete;
    TEndgameBuildThread& operator=(const TEndgameBuildThread&) = delete;

    // `options.Stop` is replaced by the thread's own flag. `onFinished` is
    // called on the build's thread when it ends.
    void Start(TBuildOptions options, std::function<void(const TBuildReport&)> onFinished = {});
    void Stop() { stop_.store(true); }
    void Wait();
    bool Running() const { return thread_.joinable(); }
    // The tables built, for after Wait.
    const TEndgameTables& Tables() const { return tables_; }
    TEndgameTables TakeTables() { return std::move(tables_); }

private:
    std::atomic<bool> stop_{false};
    TEndgameTables tables_;
    std::thread thread_;
};
