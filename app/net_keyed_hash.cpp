#include "net_keyed_hash.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

std::string NetKeyedHash(std::string_view key, std::string_view message) {
    const QByteArray digest = QMessageAuthenticationCode::hash(
        QByteArray(message.data(), static_cast<qsizetype>(message.size())),
        QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
    return digest.toStdString();
}

std::string NetRandomBytes(size_t count) {
    std::string bytes;
    bytes.reserve(count);
    QRandomGenerator* random = QRandomGenerator::system();
    for (size_t i = 0; i < count; ++i) {
        bytes += static_cast<char>(random->bounded(256));
    }
    return bytes;
}

QString NewGameCode() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10,
                                    QLatin1Char('0'));
}
