#include "record_file.h"

#include <QFile>
#include <QFileInfo>

#include "safe_file.h"

namespace {

QString ReadFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("Такого файла нет.");
    }
    if (info.isDir()) {
        return QStringLiteral("Это папка, а не файл.");
    }
    if (!info.isReadable()) {
        return QStringLiteral("Нет прав на чтение этого файла.");
    }
    return QStringLiteral("Файл не удалось прочитать.");
}

}  // namespace

bool ReadRecordFile(const QString& path, std::vector<TGameRecord>& games, QString& why) {
    games.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = ReadFailure(path);
        return false;
    }
    if (file.size() > kMaxRecordFileBytes) {
        why = QStringLiteral("Файл больше 64 МБ: записи партий не бывают такими большими.");
        return false;
    }
    // One byte more than allowed tells a file that is too large, also one
    // whose size the file system does not report.
    const QByteArray text = file.read(kMaxRecordFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        why = ReadFailure(path);
        return false;
    }
    if (text.size() > kMaxRecordFileBytes) {
        why = QStringLiteral("Файл больше 64 МБ: записи партий не бывают такими большими.");
        return false;
    }
    TRecordError error;
    if (!ReadGameRecords(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                         games, error)) {
        why = QString::fromStdString(error.Message);
        return false;
    }
    return true;
}

bool WriteRecordFile(const QString& path, const std::string& text, QString& why) {
    return WriteFileWhole(path, text, why);
}
