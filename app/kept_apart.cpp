#include "kept_apart.h"

namespace {
QString& KeptGameFile() {
    static QString path;
    return path;
}
bool placeKept = true;
}  // namespace

void SetKeptGameFileOverride(const QString& path) {
    KeptGameFile() = path;
}

QString KeptGameFileOverride() {
    return KeptGameFile();
}

void SetWindowPlaceKept(bool kept) {
    placeKept = kept;
}

bool WindowPlaceKept() {
    return placeKept;
}
