#include "engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CloseQuietly(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

TEngineProcess::TEngineProcess(const std::string& path, const std::vector<std::string>& arguments) {
    // A program that ends early must not end the match tool with it.
    signal(SIGPIPE, SIG_IGN);
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (pipe2(input, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    toChild_ = input[1];
    fromChild_ = output[0];
    if (pid_ < 0) {
        CloseQuietly(toChild_);
        CloseQuietly(fromChild_);
    }
}

TEngineProcess::~TEngineProcess() {
    if (pid_ <= 0) {
        return;
    }
    Send("quit");
    CloseQuietly(toChild_);
    // A second for the program to end by itself, then it is killed.
    int status = 0;
    for (int wait = 0; wait < 100; ++wait) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            CloseQuietly(fromChild_);
            return;
        }
        usleep(10'000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    CloseQuietly(fromChild_);
}

bool TEngineProcess::Send(const std::string& line) {
    if (toChild_ < 0) {
        return false;
    }
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(toChild_, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ended_ = true;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool TEngineProcess::ReadLine(std::string& line, int64_t timeoutMs) {
    const int64_t deadline = NowMs() + timeoutMs;
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return true;
        }
        if (fromChild_ < 0 || ended_) {
            return false;
        }
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            return false;
        }
        pollfd ready{fromChild_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(std::min<int64_t>(left, 1 << 30)));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t count = read(fromChild_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ended_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(count));
    }
}

bool TEngineProcess::ReadUntil(const std::string& wanted, std::string& line, int64_t timeoutMs,
                               std::vector<std::string>* before) {
    const int64_t deadline = NowMs() + timeoutMs;
    while (ReadLine(line, deadline - NowMs())) {
        if (line == wanted || line.rfind(wanted + " ", 0) == 0) {
            return true;
        }
        if (before != nullptr) {
            before->push_back(line);
        }
    }
    return false;
}
