// Finding the games hosted on the local network. A finder sends a short
// query to the broadcast address of each of this computer's networks,
// every two seconds while the join dialog is open; each host that waits
// for a joiner answers it with its game, to the finder alone. The
// datagrams are read by net/ (discovery_message.h); the sockets here only
// carry them, and never wait.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "discovery_list.h"
#include "discovery_rate.h"

class QTimer;
class QUdpSocket;
struct TNetConfig;

using TSteadyClock = std::function<int64_t()>;

// The host's side: answers the finders' queries with the game offered,
// when there is one, at most a few a second whoever asks.
class TGameAnswerer : public QObject {
    Q_OBJECT
public:
    // `offer` is asked at each query: nothing while no game waits.
    TGameAnswerer(std::function<std::optional<TAnnouncedGame>()> offer, QObject* parent,
                  TSteadyClock clock = {});

    // Hears the queries on `port` of `address`, sharing the port with
    // other programs (two hosts on one computer both answer). False when
    // even so it cannot be had: the game is then only not found.
    bool Start(const QHostAddress& address, quint16 port = kDiscoveryPort);
    quint16 Port() const;
    void Stop();

private:
    void Read();

    std::function<std::optional<TAnnouncedGame>()> offer_;
    TSteadyClock clock_;
    QUdpSocket* socket_;
    TAnswerRate rate_;
};

// The address the answerer hears on for a game listening on `listened`:
// the queries are IPv4 broadcasts, so any address is any IPv4 one; a game
// on one address only is found only there.
QHostAddress AnswererAddress(const QHostAddress& listened);
// What a host waiting on `port` says of its game: its side, rules, clock
// and player. Without a name of his own, the person logged in.
TAnnouncedGame AnnouncedGame(const TNetConfig& config, quint16 port);

struct TUdpTarget {
    QHostAddress Address;
    quint16 Port = 0;
};

// The broadcast address of each network this computer is on; this computer
// itself when it is on none.
std::vector<TUdpTarget> BroadcastTargets(quint16 port = kDiscoveryPort);

struct TFinderSetup {
    // Where the queries go; the broadcast addresses when empty. Tests send
    // to 127.0.0.1 only.
    std::function<std::vector<TUdpTarget>()> Targets;
    QHostAddress Bind = QHostAddress::AnyIPv4;
    TSteadyClock Clock;       // a steady clock when empty
    int QueryEveryMs = 2000;  // 0: only when Query() is called
};

// The joiner's side: asks, and keeps the list of the games that answer.
class TGameFinder : public QObject {
    Q_OBJECT
public:
    explicit TGameFinder(QObject* parent, TFinderSetup setup = {});

    // Opens a port of its own for the answers and sends the first query;
    // false when no port can be had.
    bool Start();
    // Asks again, and drops the games that stopped answering.
    void Query();
    const std::vector<TFoundGame>& Games() const { return games_.Games(); }
    quint16 Port() const;

signals:
    // The games listed changed.
    void Changed();

private:
    void Read();

    TFinderSetup setup_;
    QUdpSocket* socket_;
    QTimer* timer_;
    TFoundGames games_;
};
