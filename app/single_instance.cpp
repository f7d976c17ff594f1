#include "single_instance.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "kept_apart.h"
#include "kept_game.h"
#include "message_boxes.h"
#include "window_title.h"

namespace {

// The whole exchange: a later copy asks, the first one answers once its
// window has been brought forward.
const QByteArray kRequest = "show\n";
const QByteArray kAnswer = "shown\n";
// Long enough for a copy that is still starting, or busy on a slow
// machine, to answer.
constexpr int kAnswerMs = 5000;

// In the user's runtime folder, which no other user may enter; the name
// tells apart the data folders (homes) of the same user.
QString MakeServerName(const QString& dataFolder) {
    const QString folder = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray key =
        QByteArray::number(static_cast<qulonglong>(::geteuid())) + '\n' + folder.toUtf8();
    const QString name =
        QStringLiteral("talvoro-%1")
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder Qt puts the socket in the temporary folder.
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

// True when the copy listening on `name` answers within `answerMs`.
bool AskToShow(const QString& name, int answerMs) {
    const QDeadlineTimer deadline(answerMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    // A copy that hangs still has its socket accept us: only its answer
    // tells that it is alive.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
    return socket.readLine() == kAnswer;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder) {
    QDir().mkpath(dataFolder_);
    serverName_ = MakeServerName(dataFolder_);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
            Answer(socket);
        }
    });
}

TSingleInstance::~TSingleInstance() = default;

TSingleInstance::EStart TSingleInstance::Start(int answerMs) {
    lock_ = std::make_unique<QLockFile>(QDir(dataFolder_).filePath(QStringLiteral("talvoro.lock")));
    // A lock is stale only when the copy that took it has gone, however
    // long ago it was taken: a game may last for hours.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        Listen();
        return EStart::Only;
    }
    if (AskToShow(serverName_, answerMs)) {
        return EStart::Shown;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        return EStart::Beside;
    }
    // No lock could be made (a full or read-only disk) and nobody answers:
    // as far as can be told this copy is the only one.
    Listen();
    return EStart::Only;
}

void TSingleInstance::Listen() {
    // A socket left by a copy that was killed; the lock says none runs.
    QLocalServer::removeServer(serverName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName_)) {
        qWarning("Later copies cannot reach this one: %s", qUtf8Printable(server_.errorString()));
    }
}

void TSingleInstance::Serve(QWidget* window) {
    window_ = window;
    std::vector<QPointer<QLocalSocket>> waiting;
    waiting.swap(waiting_);
    for (const QPointer<QLocalSocket>& socket : waiting) {
        if (socket) {
            Answer(socket);
        }
    }
}

void TSingleInstance::Answer(QLocalSocket* socket) {
    if (!window_) {
        // Read once the window is there (Serve).
        if (std::find(waiting_.begin(), waiting_.end(), socket) == waiting_.end()) {
            waiting_.emplace_back(socket);
        }
        return;
    }
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kRequest.size()) {
            socket->abort();  // not one of ours
        }
        return;
    }
    if (socket->readLine() != kRequest) {
        socket->abort();
        return;
    }
    BringForward();
    socket->write(kAnswer);
    socket->flush();
    socket->disconnectFromServer();
}

void TSingleInstance::BringForward() {
    if (window_->isMinimized()) {
        window_->showNormal();
    } else {
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
    // A box the window is waiting on stays on top of it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

bool StartThisCopy(TSingleInstance& instance) {
    switch (instance.Start(kAnswerMs)) {
        case TSingleInstance::EStart::Only:
            return true;
        case TSingleInstance::EStart::Shown:
            return false;
        case TSingleInstance::EStart::Beside:
            break;
    }
    const QFileInfo usual(KeptGamePath());
    const QString own = usual.dir().filePath(
        QStringLiteral("kept-game-%1.pgn").arg(QCoreApplication::applicationPid()));
    SetKeptGameFileOverride(own);
    SetWindowPlaceKept(false);
    ShowNotice(nullptr, ProgramTitle(),
               QStringLiteral("Программа уже запущена, но не отвечает.\n"
                              "Эта копия сохраняет свою игру в отдельный файл «%1», чтобы не "
                              "испортить игру первой копии. Открыть его можно командой "
                              "«Открыть партию…».")
                   .arg(QDir::toNativeSeparators(own)));
    return true;
}
