#include "net_discovery.h"

#include <QNetworkInterface>
#include <QSysInfo>
#include <QTimer>
#include <QUdpSocket>
#include <string_view>

#include "net_link.h"
#include "net_session.h"

namespace {

int64_t Now(const TSteadyClock& clock) {
    return clock ? clock() : TNetLink::NowMs();
}

// Hands every datagram waiting on `socket` to `take`, with its sender;
// one over kMaxDiscoveryBytes is read and dropped unseen.
template <typename TTake>
void ReadDatagrams(QUdpSocket& socket, TTake take) {
    char bytes[kMaxDiscoveryBytes + 1];
    while (socket.hasPendingDatagrams()) {
        QHostAddress sender;
        quint16 port = 0;
        const qint64 read = socket.readDatagram(bytes, sizeof bytes, &sender, &port);
        if (read < 0) {
            return;
        }
        if (static_cast<size_t>(read) <= kMaxDiscoveryBytes && port != 0) {
            take(std::string_view(bytes, static_cast<size_t>(read)), sender, port);
        }
    }
}

// An IPv4 sender as IPv4, also when the socket gave it mapped into IPv6.
QString AddressText(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4).toString() : address.toString();
}

}  // namespace

TGameAnswerer::TGameAnswerer(std::function<std::optional<TAnnouncedGame>()> offer, QObject* parent,
                             TSteadyClock clock)
    : QObject(parent),
      offer_(std::move(offer)),
      clock_(std::move(clock)),
      socket_(new QUdpSocket(this)) {
    connect(socket_, &QUdpSocket::readyRead, this, &TGameAnswerer::Read);
}

bool TGameAnswerer::Start(const QHostAddress& address, quint16 port) {
    return socket_->bind(address, port,
                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

quint16 TGameAnswerer::Port() const {
    return socket_->localPort();
}

void TGameAnswerer::Stop() {
    socket_->close();
}

void TGameAnswerer::Read() {
    ReadDatagrams(*socket_, [this](std::string_view datagram, const QHostAddress& sender,
                                   quint16 port) {
        // A broadcast or multicast sender is forged: an answer would go to many.
        if (!IsFindQuery(datagram) || sender.isBroadcast() || sender.isMulticast() ||
            !rate_.Allow(Now(clock_))) {
            return;
        }
        if (const std::optional<TAnnouncedGame> game = offer_()) {
            const std::string answer = FormatGameAnswer(*game);
            socket_->writeDatagram(answer.data(), static_cast<qint64>(answer.size()), sender, port);
        }
    });
}

QHostAddress AnswererAddress(const QHostAddress& listened) {
    if (listened == QHostAddress::Any || listened == QHostAddress::AnyIPv6) {
        return QHostAddress::AnyIPv4;
    }
    return listened;
}

TAnnouncedGame AnnouncedGame(const TNetConfig& config, quint16 port) {
    TAnnouncedGame game;
    game.Port = port;
    game.HostSide = config.Setup.HostSide;
    game.Rules = config.Setup.Rules;
    game.TimeControl = config.Setup.TimeControl;
    game.Name = config.Name;
    if (game.Name.empty()) {
        QString login = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
        game.Name = (login.isEmpty() ? QSysInfo::machineHostName() : login).toStdString();
    }
    return game;
}

std::vector<TUdpTarget> BroadcastTargets(quint16 port) {
    std::vector<TUdpTarget> targets;
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        const auto flags = network.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::CanBroadcast) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : network.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                !entry.broadcast().isNull()) {
                targets.push_back({entry.broadcast(), port});
            }
        }
    }
    if (targets.empty()) {
        targets.push_back({QHostAddress(QHostAddress::LocalHost), port});
    }
    return targets;
}

TGameFinder::TGameFinder(QObject* parent, TFinderSetup setup)
    : QObject(parent),
      setup_(std::move(setup)),
      socket_(new QUdpSocket(this)),
      timer_(new QTimer(this)) {
    connect(socket_, &QUdpSocket::readyRead, this, &TGameFinder::Read);
    connect(timer_, &QTimer::timeout, this, &TGameFinder::Query);
}

bool TGameFinder::Start() {
    if (!socket_->bind(setup_.Bind, 0)) {
        return false;
    }
    Query();
    if (setup_.QueryEveryMs > 0) {
        timer_->start(setup_.QueryEveryMs);
    }
    return true;
}

quint16 TGameFinder::Port() const {
    return socket_->localPort();
}

void TGameFinder::Query() {
    if (games_.Expire(Now(setup_.Clock))) {
        emit Changed();
    }
    const std::string query = FormatFindQuery();
    const std::vector<TUdpTarget> targets = setup_.Targets ? setup_.Targets() : BroadcastTargets();
    for (const TUdpTarget& target : targets) {
        socket_->writeDatagram(query.data(), static_cast<qint64>(query.size()), target.Address,
                               target.Port);
    }
}

void TGameFinder::Read() {
    bool changed = false;
    ReadDatagrams(*socket_, [&](std::string_view datagram, const QHostAddress& sender, quint16) {
        if (const std::optional<TAnnouncedGame> game = ParseGameAnswer(datagram)) {
            changed = games_.Heard(AddressText(sender).toStdString(), *game, Now(setup_.Clock)) ||
                      changed;
        }
    });
    if (changed) {
        emit Changed();
    }
}
