// Storing one setting so that a failed write loses nothing.
//
// QSettings writes its file through QSaveFile, and QSaveFile (Qt 6.4) puts
// an empty file in place of the old one and reports no error when the disk
// is full: the bytes it holds in its buffer fail to reach the disk as the
// file is closed, and that failure is not looked at. So the file is read
// back after every write, and if it lost what it held, its earlier bytes
// are put back through WriteFileWhole.
#pragma once

#include <QString>
#include <QVariant>

// Stores `key` in the program's settings. False, with a warning on the
// standard error, when the file could not be written; the file then
// holds what it held before.
bool StoreSetting(const QString& key, const QVariant& value);
