// A program that speaks the engine protocol, started as a child process
// and driven over two pipes: lines out to its standard input, lines back
// from its standard output. POSIX only, as the match tool is.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class TEngineProcess {
public:
    // Starts `path` with `arguments`; Running() tells whether it started.
    TEngineProcess(const std::string& path, const std::vector<std::string>& arguments = {});
    // Says `quit`, waits a moment for the program to end, then kills it.
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    bool Running() const { return pid_ > 0 && !ended_; }
    // Writes one line and its line end; false when the program is gone.
    bool Send(const std::string& line);
    // The next line without its line end, waiting at most `timeoutMs`;
    // false at the end of the output or after the timeout.
    bool ReadLine(std::string& line, int64_t timeoutMs);
    // Reads until a line that is exactly `wanted` or begins with it and a
    // blank; the lines before it go to `before` when given.
    bool ReadUntil(const std::string& wanted, std::string& line, int64_t timeoutMs,
                   std::vector<std::string>* before = nullptr);

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    bool ended_ = false;
    std::string buffer_;  // read but not yet handed out
};
