// A program started by the suite: its own environment and log, its state
// read from outside (running, exit status), and stopped when no longer
// wanted.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class TChildProcess {
public:
    // Starts `argv` with the suite's environment changed by `env` (an empty
    // value removes the variable); stdout and stderr go to `logPath`. The
    // descriptor `keepFd`, if not -1, stays open in the child.
    TChildProcess(const std::vector<std::string>& argv,
                  const std::map<std::string, std::string>& env, const std::string& logPath,
                  int keepFd = -1);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit status once ended within `timeoutMs`: the exit code, or 128
    // plus the signal that ended it.
    std::optional<int> WaitExit(int timeoutMs);
    // Asks politely, then firmly.
    void Stop();
    // Sends `signal` to the program alone, as a crash or `kill` would.
    void Kill(int signal);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Milliseconds of a steady clock.
long long NowMs();
void SleepMs(int ms);
