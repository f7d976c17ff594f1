/*
 * Starts the program as a child with its standard output on a pipe, and times how long its
 * first-frame report takes to arrive. RunToFirstPaint spawns it, ReadReport waits for the line,
 * and wait4 then collects the child's processor time and peak memory, which are final only after
 * its exit. Once the child is spawned, failed runs go through wait4 too, so no zombie stays
 * behind.
 */
#include "startup_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;
constexpr const char kReportTag[] = "first-paint-ms ";

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
}

// This process's environment with the program's measuring switch added.
std::vector<char*> ChildEnvironment() {
    // Static, because the returned pointers must stay valid after this function returns.
    static char kSwitch[] = "TALVORO_EXIT_AFTER_FIRST_PAINT=1";
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.push_back(*e);
    }
    env.push_back(kSwitch);
    env.push_back(nullptr);
    return env;
}

// Reads the child's output until its report line, the end of the output or
// the deadline. The wall time is taken as soon as the line is in.
bool ReadReport(int fd, Clock::time_point start, TStartupRun& run) {
    std::string output;
    char buffer[512];
    while (true) {
        // The deadline counts from the start of the process, so a child that keeps writing other
        // output cannot extend it.
        const int left = kTimeoutMs - static_cast<int>(MsSince(start));
        pollfd waitFor{fd, POLLIN, 0};
        // A negative timeout would make poll wait without end, so a deadline already passed is
        // caught first.
        if (left <= 0 || poll(&waitFor, 1, left) <= 0) {
            run.error = "no first frame within " + std::to_string(kTimeoutMs / 1000) + " s";
            return false;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            run.error = "the program ended without reporting a frame";
            return false;
        }
        output.append(buffer, static_cast<size_t>(n));
        const auto tag = output.find(kReportTag);
        // A read may end in the middle of the line; without the newline, "first-paint-ms 12" could
        // be the beginning of 123.
        if (tag != std::string::npos && output.find('\n', tag) != std::string::npos) {
            run.wallMs = MsSince(start);
            // sizeof counts the terminating null, hence the - 1 to land just behind the tag.
            run.reportedMs = std::stod(output.substr(tag + sizeof kReportTag - 1));
            return true;
        }
    }
}

}  // namespace

TStartupRun RunToFirstPaint(const std::string& program) {
    TStartupRun run;
    int out[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 puts on its standard
    // output does not inherit the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.error = std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The offscreen platform's notes on stderr are no part of the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> env = ChildEnvironment();
    std::vector<char> path(program.begin(), program.end());
    path.push_back('\0');
    char* argv[] = {path.data(), nullptr};

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, path.data(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held its own write end, read would never see the end of the output if the
    // child died early.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.error = program + ": " + std::strerror(spawned);
        return run;
    }

    run.ok = ReadReport(out[0], start, run);
    if (!run.ok) {
        // Without this, wait4 below could wait forever for a child that hangs.
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    close(out[0]);
    run.peakRssKb = static_cast<double>(usage.ru_maxrss);  // kilobytes on Linux
    run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    // Tested only after a good report, so that the exit status of a killed child does not replace
    // the first error.
    if (run.ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        run.ok = false;
        run.error = "the program did not exit cleanly after its first frame";
    }
    return run;
}
