// Input as a person gives it, through the XTest extension: the pointer
// moved and clicked, keys pressed and held and released, and the window
// manager's close request.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

void MovePointer(Display* display, int x, int y);
// Left button down at (x, y), held `holdMs`, up.
void ClickAt(Display* display, int x, int y, int holdMs = 60);
// The modifiers down one by one, the key down, held `holdMs`, up, the
// modifiers up in reverse order; `gapMs` between the steps.
void PressChord(Display* display, const std::vector<KeySym>& modifiers, KeySym key, int holdMs,
                int gapMs = 20);
void KeyDown(Display* display, KeySym key);
void KeyUp(Display* display, KeySym key);
// What the close button of a frame sends: WM_DELETE_WINDOW.
void RequestClose(Display* display, Window window);
// Types `text` (printable ASCII) key by key, with Shift where the
// server's keyboard map puts the character on a shifted level.
void TypeText(Display* display, const std::string& text);
