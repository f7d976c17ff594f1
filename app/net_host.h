// The host of a network game: it listens on a port and plays with one
// joiner at a time. Another who connects during the game is told
// `error busy`; one still in the handshake gives way to a newcomer;
// more attempts in a minute than a friend makes are closed unanswered.
// While it waits for a joiner, its game is found on the local network.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <deque>
#include <functional>

#include "net_link.h"

class QTcpServer;
class TGameAnswerer;

class TNetHost : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 53891;
    static constexpr int kMostAttemptsAMinute = 12;

    // `config` is asked anew for each joiner: a joiner who comes back
    // resumes the game as it stands then.
    TNetHost(TTurnDriver& driver, TGame& game, std::function<TNetConfig()> config,
             TRemoteListener* listener, QObject* parent);

    // Listens on `port` of `address` (0: any free port). False, with the
    // reason in Error(), when the port cannot be had.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const;
    QString Error() const;
    TNetLink* Link() const { return link_; }
    // Says goodbye to the joiner, if any, and stops listening.
    void Stop();

signals:
    void Joined();
    void Dropped();

private:
    void Accept();
    bool TooManyAttempts();

    TTurnDriver& driver_;
    TGame& game_;
    std::function<TNetConfig()> config_;
    TRemoteListener* listener_;
    QTcpServer* server_ = nullptr;
    TNetLink* link_ = nullptr;
    TGameAnswerer* answerer_ = nullptr;
    std::deque<int64_t> attempts_;  // the times of the last minute's connections
};
