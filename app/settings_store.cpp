#include "settings_store.h"

#include <QFile>
#include <QSettings>

#include "safe_file.h"

namespace {

bool ReadBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// What a lost write leaves: an empty file, or one cut off at a block. The
// file is read as bytes: a QSettings would answer from its cache of what
// it meant to write.
bool Written(const QString& path, const QString& key) {
    QByteArray bytes;
    return ReadBytes(path, bytes) && bytes.endsWith('\n') &&
           (bytes.startsWith(key.toUtf8() + '=') || bytes.contains('\n' + key.toUtf8() + '='));
}

}  // namespace

bool StoreSetting(const QString& key, const QVariant& value) {
    const QString path = QSettings().fileName();
    QByteArray before;
    const bool existed = ReadBytes(path, before);
    {
        QSettings settings;
        settings.setValue(key, value);
    }  // written here, also when a first try failed
    if (Written(path, key)) {
        return true;
    }
    QByteArray after;
    const bool exists = ReadBytes(path, after);
    QString why;
    if (exists != existed || after != before) {
        if (!existed) {
            QFile::remove(path);
        } else if (!WriteFileWhole(
                       path,
                       std::string_view(before.constData(), static_cast<size_t>(before.size())),
                       why)) {
            qWarning("The settings file %s could not be put back: %s", qUtf8Printable(path),
                     qUtf8Printable(why));
        }
    }
    qWarning("The setting %s could not be stored in %s", qUtf8Printable(key), qUtf8Printable(path));
    return false;
}
