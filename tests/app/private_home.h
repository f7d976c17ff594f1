// A home of the test's own, so that no test of the window reads or writes
// the person's kept game, settings or dialogs' folder.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "kept_game.h"

// Points HOME, the standard paths and the settings into `home`; false when
// the folder could not be made or anything still points elsewhere. Windows
// closed by a test do not end the test program.
inline bool UsePrivateHome(const QTemporaryDir& home) {
    if (!home.isValid()) {
        return false;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("talvoro"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       home.filePath(QStringLiteral("settings")));
    return KeptGamePath().startsWith(home.path()) && QSettings().fileName().startsWith(home.path());
}
