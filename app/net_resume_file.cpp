#include "net_resume_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kept_game.h"
#include "safe_file.h"

std::optional<TRemoteResume> ReadKeptNetGame() {
    QFile file(KeptNetGamePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte more than a record may hold: a longer file is refused whole.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxResumeBytes) + 1);
    return ReadRemoteResume(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void KeepNetGame(const TRemoteResume& resume) {
    const QString path = KeptNetGamePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (!WriteFileWhole(path, RemoteResumeText(resume), why)) {
        // The game goes on; only a resume after a crash is lost.
        qWarning("The network game could not be kept: %s", qUtf8Printable(why));
    }
}

void ForgetNetGame() {
    QFile::remove(KeptNetGamePath());
}
