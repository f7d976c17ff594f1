#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TChildProcess::TChildProcess(const std::vector<std::string>& argv,
                             const std::map<std::string, std::string>& env,
                             const std::string& logPath, int keepFd) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ != 0) {
        return;
    }
    // The child: only async-signal-safe work would be strictly right here,
    // but the suite is single-threaded when it starts programs.
    setpgid(0, 0);  // its own group, so that a stop reaches its helpers too
    for (const auto& [name, value] : env) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
    }
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) {
            close(fd);
        }
    }
    execvp(args[0], args.data());
    _exit(127);
}

TChildProcess::~TChildProcess() {
    Stop();
}

bool TChildProcess::Running() {
    if (status_ || pid_ <= 0) {
        return false;
    }
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return false;
    }
    return true;
}

std::optional<int> TChildProcess::WaitExit(int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    while (Running() && NowMs() < end) {
        SleepMs(20);
    }
    Running();
    return status_;
}

void TChildProcess::Stop() {
    if (!Running()) {
        return;
    }
    kill(-pid_, SIGTERM);
    if (!WaitExit(3000)) {
        kill(-pid_, SIGKILL);
        WaitExit(3000);
    }
}

void TChildProcess::Kill(int signal) {
    if (Running()) {
        kill(pid_, signal);
    }
}
