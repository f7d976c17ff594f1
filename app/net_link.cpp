#include "net_link.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kTickMs = 250;
// The socket keeps no more than this of the peer's unread bytes.
constexpr qint64 kReadBufferBytes = 64 * 1024;

}  // namespace

int64_t TNetLink::NowMs() {
    static QElapsedTimer steady = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return steady.elapsed();
}

TNetLink::TNetLink(QTcpSocket* socket, TTurnDriver& driver, TGame& game, TNetConfig config,
                   TRemoteListener* listener, QObject* parent)
    : QObject(parent), driver_(driver), socket_(socket), ticks_(new QTimer(this)) {
    socket->setParent(this);
    socket->setReadBufferSize(kReadBufferBytes);
    game_ = std::make_unique<TRemoteGame>(
        driver, game, std::move(config),
        [this](const std::vector<std::string>& lines, bool close) { Send(lines, close); },
        listener);
    connect(socket, &QTcpSocket::readyRead, this, &TNetLink::Read);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (!dropped_) {
            dropped_ = true;
            ticks_->stop();
            emit Dropped();
        }
    });
    connect(ticks_, &QTimer::timeout, this, [this] { game_->Tick(NowMs()); });
    ticks_->start(kTickMs);
    game_->Start(NowMs());
}

TNetLink::~TNetLink() {
    dropped_ = true;
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

bool TNetLink::Connected() const {
    return !dropped_ && socket_ != nullptr && socket_->state() == QAbstractSocket::ConnectedState;
}

void TNetLink::Leave() {
    game_->Leave();
}

void TNetLink::Send(const std::vector<std::string>& lines, bool close) {
    if (socket_ == nullptr) {
        return;
    }
    for (const std::string& line : lines) {
        socket_->write(line.data(), static_cast<qint64>(line.size()));
    }
    if (close) {
        ticks_->stop();
        socket_->disconnectFromHost();  // once the lines are written
    }
}

void TNetLink::Read() {
    if (driver_.Busy()) {
        // A move is being shown: what the peer said waits in the socket,
        // so that a take-back agreed finds the board free.
        QTimer::singleShot(kTickMs / 5, this, &TNetLink::Read);
        return;
    }
    while (socket_ != nullptr && socket_->bytesAvailable() > 0 && !game_->Closed()) {
        const QByteArray bytes = socket_->read(kReadBufferBytes);
        game_->Feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                    NowMs());
    }
    if (game_->Closed() && socket_ != nullptr) {
        socket_->readAll();  // nothing more is read from a closed session
    }
}
