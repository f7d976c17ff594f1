// Where the game in progress is kept between runs.
#include "kept_game.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "kept_apart.h"

QString KeptGamePath() {
    if (!KeptGameFileOverride().isEmpty()) {
        return KeptGameFileOverride();
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-game.pgn"));
}

QString KeptNetGamePath() {
    const QFileInfo kept(KeptGamePath());
    return kept.dir().filePath(kept.completeBaseName() + QStringLiteral(".network"));
}
