// The notice that the game in progress could not be kept on disk.
#pragma once

#include <QString>

class QWidget;

// Tells the person once for `window`, the first time the kept game could
// not be written, why (`why`, one sentence) and that play goes on. Shown
// at once over a window on the screen, or once a window not yet shown is.
void TellKeptGameNotWritten(QWidget* window, const QString& why);
