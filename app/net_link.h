// One connection of a network game: the socket carries the bytes of a
// network game (remote_game.h) both ways. Bytes are read as they come,
// the session ticks on a timer, and nothing waits on the peer: a slow or
// silent one only lets the session's time-outs run.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "remote_game.h"

class QTcpSocket;
class QTimer;

class TNetLink : public QObject {
    Q_OBJECT
public:
    // Takes `socket` (connected) as its child and starts the session.
    TNetLink(QTcpSocket* socket, TTurnDriver& driver, TGame& game, TNetConfig config,
             TRemoteListener* listener, QObject* parent);
    ~TNetLink() override;

    TRemoteGame& Game() { return *game_; }
    const TRemoteGame& Game() const { return *game_; }
    // The connection is still up.
    bool Connected() const;
    // Says goodbye and closes.
    void Leave();

    // The milliseconds the sessions read: a steady clock.
    static int64_t NowMs();

signals:
    // The connection is gone, for whatever reason; the game stays.
    void Dropped();

private:
    void Send(const std::vector<std::string>& lines, bool close);
    void Read();

    TTurnDriver& driver_;
    QPointer<QTcpSocket> socket_;
    QTimer* ticks_ = nullptr;
    std::unique_ptr<TRemoteGame> game_;
    bool dropped_ = false;
};
