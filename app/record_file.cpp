#include "record_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "language.h"
#include "safe_file.h"

namespace {

struct RecordFile {
    Q_DECLARE_TR_FUNCTIONS(RecordFile)
};

const TText kTooLarge = [] {
    return RecordFile::tr("Файл больше 64 МБ: записи партий не бывают такими большими.");
};

// Why the file could not be read, as it stands when that was found.
TText ReadFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return [] { return RecordFile::tr("Такого файла нет."); };
    }
    if (info.isDir()) {
        return [] { return RecordFile::tr("Это папка, а не файл."); };
    }
    if (!info.isReadable()) {
        return [] { return RecordFile::tr("Нет прав на чтение этого файла."); };
    }
    return [] { return RecordFile::tr("Файл не удалось прочитать."); };
}

}  // namespace

bool ReadRecordText(const QString& path, std::string& text, QString& why) {
    TText reason;
    if (!ReadRecordText(path, text, reason)) {
        why = reason();
        return false;
    }
    return true;
}

bool ReadRecordFile(const QString& path, std::vector<TGameRecord>& games, QString& why) {
    TText reason;
    if (!ReadRecordFile(path, games, reason)) {
        why = reason();
        return false;
    }
    return true;
}

bool WriteRecordFile(const QString& path, const std::string& text, QString& why) {
    return WriteFileWhole(path, text, why);
}

bool ReadRecordText(const QString& path, std::string& text, TText& why) {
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

bool ReadRecordFile(const QString& path, std::vector<TGameRecord>& games, TText& why) {
    games.clear();
    std::string text;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    TRecordError error;
    if (!ReadGameRecords(text, games, error)) {
        why = [refusal = error.Text] { return Translated(refusal); };
        return false;
    }
    return true;
}

bool ReadReadableRecordFile(const QString& path, std::vector<TGameRecord>& games,
                            std::vector<TRecordError>& refused, TText& why) {
    games.clear();
    refused.clear();
    std::string text;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    TRecordError error;
    if (!ReadReadableGames(text, games, refused, error)) {
        why = [refusal = error.Text] { return Translated(refusal); };
        return false;
    }
    return true;
}

std::string RecordDateToday() {
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
}

bool WriteRecordFile(const QString& path, const std::string& text, TText& why) {
    return WriteFileWhole(path, text, why);
}
