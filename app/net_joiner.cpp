#include "net_joiner.h"

#include <QTcpSocket>
#include <QTimer>

TNetJoiner::TNetJoiner(TTurnDriver& driver, TGame& game, std::function<TNetConfig()> config,
                       TRemoteListener* listener, QObject* parent)
    : QObject(parent),
      driver_(driver),
      game_(game),
      config_(std::move(config)),
      listener_(listener),
      retry_(new QTimer(this)) {
    retry_->setSingleShot(true);
    connect(retry_, &QTimer::timeout, this, &TNetJoiner::Attempt);
}

void TNetJoiner::Connect(const QString& host, quint16 port) {
    host_ = host;
    port_ = port;
    Reconnect();
}

void TNetJoiner::Reconnect() {
    stopped_ = false;
    retryUntilMs_ = TNetLink::NowMs() + kRetryForMs;
    Attempt();
}

bool TNetJoiner::Retrying() const {
    return retry_->isActive() || pending_ != nullptr;
}

void TNetJoiner::Stop() {
    stopped_ = true;
    retry_->stop();
    if (pending_ != nullptr) {
        pending_->abort();
    }
    if (link_ != nullptr) {
        link_->Leave();
    }
}

void TNetJoiner::Attempt() {
    if (stopped_ || pending_ != nullptr || (link_ != nullptr && link_->Connected())) {
        return;
    }
    pending_ = new QTcpSocket(this);
    connect(pending_, &QTcpSocket::connected, this, [this] {
        QTcpSocket* socket = pending_;
        pending_ = nullptr;
        socket->disconnect(this);
        if (link_ != nullptr) {
            link_->disconnect(this);
            link_->deleteLater();
        }
        link_ = new TNetLink(socket, driver_, game_, config_(), listener_, this);
        connect(link_, &TNetLink::Dropped, this, &TNetJoiner::Failed);
        emit Joined();
    });
    connect(pending_, &QTcpSocket::errorOccurred, this, [this] {
        pending_->deleteLater();
        pending_ = nullptr;
        Failed();
    });
    pending_->connectToHost(host_, port_);
}

// Only a game that began and goes on is tried again: not a host never
// reached or one that refused the code.
void TNetJoiner::Failed() {
    const bool began = link_ != nullptr && link_->Game().Began();
    const bool over = began && link_->Game().Session().Over();
    const bool retrying = !stopped_ && began && !over && TNetLink::NowMs() < retryUntilMs_;
    if (retrying) {
        retry_->start(kRetryMs);
    }
    emit Dropped(retrying);
}
