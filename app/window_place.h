// The main window's place on the screen, remembered between runs.
#pragma once

class QWidget;

// Puts `window` where it was when last hidden, if that is on a screen
// now, and from then on remembers its place whenever it is hidden.
void RestoreWindowPlace(QWidget* window);
