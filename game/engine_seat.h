// An engine program in a seat: a program of our own or another that
// speaks the engine protocol (docs/engine-protocol.md), started as a child
// process at its first move and asked for each move on a worker thread.
// A program that cannot be started, breaks the protocol or names no legal
// move gives way to the first legal cell, so the game never waits for
// ever; Failed() says so.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "seat.h"
#include "worker_search.h"

class TEngineProcess;

class TEngineSeat final : public TSeat {
public:
    TEngineSeat(std::string path, int64_t moveTimeMs, TPoster post);
    ~TEngineSeat() override;
    ESeatKind Kind() const override { return ESeatKind::Engine; }
    void Ask(const TSeatTurn& turn, TSeatAnswer answer) override;
    void Stop() override { search_.Stop(); }
    bool Thinking() const override { return search_.Running(); }
    bool Failed() const { return failed_; }
    // The program's file, as it was chosen.
    const std::string& Path() const { return path_; }

private:
    int32_t Choose(const TSeatTurn& turn, const std::atomic<bool>& stop);
    bool Started();

    std::string path_;
    int64_t moveTimeMs_;
    std::atomic<bool> failed_{false};
    std::unique_ptr<TEngineProcess> process_;  // the worker thread's alone
    TWorkerSearch search_;                     // last: joined before the process goes
};
