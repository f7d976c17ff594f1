// Where the game in progress is kept between runs.
#include "kept_game.h"

#include <QDir>
#include <QStandardPaths>

#include "kept_apart.h"

QString KeptGamePath() {
    if (!KeptGameFileOverride().isEmpty()) {
        return KeptGameFileOverride();
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-game.pgn"));
}
