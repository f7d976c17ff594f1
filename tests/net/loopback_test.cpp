// The two sessions over a real TCP connection on the loopback address:
// the bytes arrive in whatever pieces the sockets make of them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "session_pair.h"

namespace {

// A socket closed when it goes.
class TSocket {
public:
    explicit TSocket(int fd = -1) : fd_(fd) {}
    TSocket(TSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TSocket& operator=(TSocket&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;
    ~TSocket() { Close(); }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Both ends of a TCP connection on 127.0.0.1, the listener on a port the
// system chose.
struct TLoopback {
    TLoopback() {
        TSocket listener(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener.Fd(), any, length) != 0 || ::listen(listener.Fd(), 1) != 0 ||
            ::getsockname(listener.Fd(), any, &length) != 0) {
            throw std::runtime_error("no loopback listener");
        }
        Joiner = TSocket(::socket(AF_INET, SOCK_STREAM, 0));
        if (::connect(Joiner.Fd(), any, length) != 0) {
            throw std::runtime_error("no loopback connection");
        }
        Host = TSocket(::accept(listener.Fd(), nullptr, nullptr));
    }
    TSocket Host;
    TSocket Joiner;
};

// A session at one end of the connection, with what it has still to send.
struct TEnd {
    TNetSession* Session = nullptr;
    TSocket* Socket = nullptr;
    std::string Outbox;
    bool Closed = false;
    size_t BytesRead = 0;
    ENetFault Fault = ENetFault::None;

    void Take(const TNetOutput& out) {
        for (const std::string& line : out.Lines) {
            Outbox += line;
        }
        for (const TNetEvent& event : out.Events) {
            if (event.Kind == ENetEventKind::Closed) {
                Fault = event.Fault;
            }
        }
        Closed = Closed || out.Close;
    }
};

// Moves bytes both ways until `done` holds; false when the sockets fall
// silent first.
template <class Done>
bool Pump(TEnd& a, TEnd& b, int64_t nowMs, Done done) {
    while (!done()) {
        pollfd fds[2];
        TEnd* ends[2] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            fds[i].fd = ends[i]->Socket->Fd();
            fds[i].events = static_cast<short>(POLLIN | (ends[i]->Outbox.empty() ? 0 : POLLOUT));
            fds[i].revents = 0;
        }
        // The time-out only keeps a broken test from hanging: loopback
        // answers at once.
        if (::poll(fds, 2, 5000) <= 0) {
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            TEnd& end = *ends[i];
            if (fds[i].revents & POLLOUT) {
                const ssize_t sent = ::send(fds[i].fd, end.Outbox.data(), end.Outbox.size(),
                                            MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) {
                    end.Outbox.erase(0, static_cast<size_t>(sent));
                }
            }
            if (fds[i].revents & (POLLIN | POLLHUP)) {
                char buffer[1500];  // a packet's worth: lines arrive cut anywhere
                const ssize_t got = ::recv(fds[i].fd, buffer, sizeof(buffer), 0);
                if (got <= 0) {
                    return done();
                }
                end.BytesRead += static_cast<size_t>(got);
                end.Take(end.Session->Feed(std::string_view(buffer, got), nowMs));
            }
        }
    }
    return true;
}

TEST(Loopback, AWholeGameOverTcp) {
    TLoopback link;
    TNetSession host(HostConfig());
    TNetSession joiner(JoinerConfig());
    TEnd hostEnd{&host, &link.Host, {}};
    TEnd joinerEnd{&joiner, &link.Joiner, {}};
    int64_t nowMs = 0;
    hostEnd.Take(host.Start(nowMs));
    joinerEnd.Take(joiner.Start(nowMs));
    ASSERT_TRUE(Pump(hostEnd, joinerEnd, nowMs, [&] {
        return host.Phase() == ENetPhase::Playing && joiner.Phase() == ENetPhase::Playing;
    }));

    std::mt19937 random(11);
    while (!host.Over() && host.Game().Moves() < 600) {
        nowMs += 1000;
        const bool hostMoves = host.Game().Mover() == host.LocalSide();
        TEnd& mover = hostMoves ? hostEnd : joinerEnd;
        const std::vector<int32_t> cells = PlayableCells(mover.Session->Game().Position());
        mover.Take(mover.Session->PlayMove(cells.empty() ? 0 : cells[random() % cells.size()], 5));
        const int32_t moves = mover.Session->Game().Moves();
        ASSERT_TRUE(Pump(hostEnd, joinerEnd, nowMs, [&] {
            return host.Game().Moves() == moves && joiner.Game().Moves() == moves;
        }));
        ASSERT_EQ(host.Game().Position(), joiner.Game().Position());
    }
    EXPECT_EQ(host.Game().Records(), joiner.Game().Records());
    EXPECT_TRUE(host.Over() && joiner.Over());
    hostEnd.Take(host.Goodbye());
    EXPECT_TRUE(Pump(hostEnd, joinerEnd, nowMs, [&] { return joinerEnd.Closed; }));
    EXPECT_EQ(hostEnd.Fault, ENetFault::None);
    EXPECT_EQ(joinerEnd.Fault, ENetFault::None);
}

TEST(Loopback, TenMegabytesWithoutALineEndAreRefusedEarly) {
    TLoopback link;
    TNetSession host(HostConfig());
    TEnd hostEnd{&host, &link.Host, {}};
    hostEnd.Take(host.Start(0));
    TNetSession silent(JoinerConfig());  // never fed: its end only sends
    TEnd flooder{&silent, &link.Joiner, {}};
    flooder.Outbox = std::string(10 * 1024 * 1024, 'x');
    Pump(hostEnd, flooder, 0, [&] { return hostEnd.Closed; });
    EXPECT_EQ(hostEnd.Fault, ENetFault::LineTooLong);
    EXPECT_LT(hostEnd.BytesRead, TLineLimits().MaxLineBytes + 1500);
    EXPECT_EQ(host.Game().Moves(), 0);
}

}  // namespace
