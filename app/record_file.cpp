#include "record_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QString WriteFailure(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return QStringLiteral("Папки «%1» нет.").arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!folder.isWritable()) {
        return QStringLiteral("Нет прав на запись в папку «%1».")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (info.exists() && !info.isWritable()) {
        return QStringLiteral("Файл защищён от записи.");
    }
    return QStringLiteral("Файл не удалось записать.");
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

std::string RecordDateToday() {
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
}

bool WriteRecordFile(const QString& path, const std::string& text, QString& why) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = WriteFailure(path);
        return false;
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.commit()) {
        why = WriteFailure(path);
        return false;
    }
    return true;
}
