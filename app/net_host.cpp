#include "net_host.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "net_discovery.h"
#include "net_message.h"

namespace {

constexpr int64_t kMinuteMs = 60000;

}  // namespace

TNetHost::TNetHost(TTurnDriver& driver, TGame& game, std::function<TNetConfig()> config,
                   TRemoteListener* listener, QObject* parent)
    : QObject(parent),
      driver_(driver),
      game_(game),
      config_(std::move(config)),
      listener_(listener),
      server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &TNetHost::Accept);
}

bool TNetHost::Listen(const QHostAddress& address, quint16 port) {
    if (!server_->listen(address, port)) {
        return false;
    }
    answerer_ = new TGameAnswerer(
        [this]() -> std::optional<TAnnouncedGame> {
            if (link_ != nullptr && link_->Connected()) {
                return std::nullopt;  // a joiner is here
            }
            return AnnouncedGame(config_(), Port());
        },
        this);
    answerer_->Start(AnswererAddress(address));  // not found is no reason not to host
    return true;
}

quint16 TNetHost::Port() const {
    return server_->serverPort();
}

QString TNetHost::Error() const {
    return server_->errorString();
}

void TNetHost::Stop() {
    server_->close();
    if (answerer_ != nullptr) {
        answerer_->Stop();
    }
    if (link_ != nullptr) {
        link_->Leave();
    }
}

bool TNetHost::TooManyAttempts() {
    const int64_t now = TNetLink::NowMs();
    while (!attempts_.empty() && now - attempts_.front() >= kMinuteMs) {
        attempts_.pop_front();
    }
    attempts_.push_back(now);
    return static_cast<int>(attempts_.size()) > kMostAttemptsAMinute;
}

void TNetHost::Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (TooManyAttempts()) {
            socket->abort();
            continue;
        }
        // Busy once a game is on; a connection still in its handshake gives
        // way, so that a stranger who says nothing keeps no friend out.
        if (link_ != nullptr && link_->Connected() && link_->Game().Began()) {
            TNetMessage busy;
            busy.Verb = ENetVerb::Error;
            busy.Fault = ENetFault::Busy;
            const std::string line = FormatNetLine(busy);
            socket->write(line.data(), static_cast<qint64>(line.size()));
            socket->disconnectFromHost();
            continue;
        }
        if (link_ != nullptr) {
            link_->disconnect(this);
            link_->deleteLater();
        }
        link_ = new TNetLink(socket, driver_, game_, config_(), listener_, this);
        connect(link_, &TNetLink::Dropped, this, &TNetHost::Dropped);
        emit Joined();
    }
}
