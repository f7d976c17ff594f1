// Where the file dialogs start.
//
// The remembered folder is used only while it is a plain writable folder
// of the user's. Anything else, a folder of the kernel's pseudo file
// systems above all, is passed over: the dialog reads what it lists there,
// and some of those files (/proc/kmsg) block the reader for good.
#pragma once

#include <QString>

// True for a folder (links resolved) that the user owns and may write,
// on a file system that holds files (not proc, sysfs, devtmpfs, ...).
bool IsPlainUserFolder(const QString& path);

// `remembered` when it is such a folder; else the documents folder, and
// the home folder when there is none.
QString DialogStartFolder(const QString& remembered);
