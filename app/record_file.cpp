#include "record_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "safe_file.h"

namespace {

const QString kTooLarge =
    QStringLiteral("Файл больше 64 МБ: записи партий не бывают такими большими.");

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

bool ReadRecordText(const QString& path, std::string& text, QString& why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = ReadFailure(path);
        return false;
    }
    if (file.size() > kMaxRecordFileBytes) {
        why = kTooLarge;
        return false;
    }
    // One byte more than allowed tells a file that is too large, also one
    // whose size the file system does not report.
    const QByteArray bytes = file.read(kMaxRecordFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        why = ReadFailure(path);
        return false;
    }
    if (bytes.size() > kMaxRecordFileBytes) {
        why = kTooLarge;
        return false;
    }
    text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool ReadRecordFile(const QString& path, std::vector<TGameRecord>& games, QString& why) {
    games.clear();
    std::string text;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    TRecordError error;
    if (!ReadGameRecords(text, games, error)) {
        why = QString::fromStdString(error.Message);
        return false;
    }
    return true;
}

bool ReadReadableRecordFile(const QString& path, std::vector<TGameRecord>& games,
                            std::vector<TRecordError>& refused, QString& why) {
    games.clear();
    refused.clear();
    std::string text;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    TRecordError error;
    if (!ReadReadableGames(text, games, refused, error)) {
        why = QString::fromStdString(error.Message);
        return false;
    }
    return true;
}

std::string RecordDateToday() {
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
}

bool WriteRecordFile(const QString& path, const std::string& text, QString& why) {
    return WriteFileWhole(path, text, why);
}
