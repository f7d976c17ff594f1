// The main window's place, size and full screen, remembered between runs.
#pragma once

class QWidget;

// Gives `window` the size it had when last hidden (within the screens'
// room) and puts it where it was, if that is on a screen now, full screen
// or maximised if it was; from then on remembers all of it whenever the
// window is hidden.
void RestoreWindowPlace(QWidget* window);
