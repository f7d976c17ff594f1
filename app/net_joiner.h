// The joiner of a network game: it connects to the host's address and
// port. When the connection drops during the game it tries again, every
// few seconds for a while, then only when told (Reconnect).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "net_link.h"

class QTcpSocket;
class QTimer;

class TNetJoiner : public QObject {
    Q_OBJECT
public:
    static constexpr int kRetryMs = 2000;
    static constexpr int kRetryForMs = 30000;

    // `config` is asked anew for each connection: it carries the game kept
    // here, for the host to resume.
    TNetJoiner(TTurnDriver& driver, TGame& game, std::function<TNetConfig()> config,
               TRemoteListener* listener, QObject* parent);

    void Connect(const QString& host, quint16 port);
    // Tries again now, and for a while after.
    void Reconnect();
    void Stop();
    TNetLink* Link() const { return link_; }
    bool Retrying() const;
    // Where it connects.
    QString Address() const { return host_; }
    quint16 Port() const { return port_; }

signals:
    void Joined();
    // The connection dropped, or could not be made; `retrying`: another
    // attempt follows by itself.
    void Dropped(bool retrying);

private:
    void Attempt();
    void Failed();

    TTurnDriver& driver_;
    TGame& game_;
    std::function<TNetConfig()> config_;
    TRemoteListener* listener_;
    QString host_;
    quint16 port_ = 0;
    TNetLink* link_ = nullptr;
    QTcpSocket* pending_ = nullptr;  // a connection being made
    QTimer* retry_ = nullptr;
    int64_t retryUntilMs_ = 0;
    bool stopped_ = false;
};
