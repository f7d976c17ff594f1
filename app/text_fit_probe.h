// A test aid, idle unless TALVORO_TEXT_FIT names a file: whenever one of
// the program's windows shows (the main window, a menu, a box, a dialog,
// a tool tip, the help), measures every text in it against the room it
// has, with the fonts and the screen the program really draws on, once
// the window is placed and framed, or as it goes if it goes sooner, and
// appends one line for each to that file:
//
//   <place> TAB ok|CUT TAB <needed> TAB <has> TAB <text>
//
// <place> is "title", "menubar", "menu", "label", "button", "header" or
// "help"; sizes are in pixels. A text is cut when the room is smaller than
// what it needs: a menu bar's title pushed out of the bar, a menu wider
// than it is drawn or than the screen, a label or a button smaller than
// its text, a header section narrower than its caption, help text that
// needs a horizontal scroll bar, a window title wider than its window.
// The list of Qt's own file dialog is left out: Qt sizes it, and its
// captions are Qt's.
// The end-to-end tests drive the real program through the X server and
// read the file.
#pragma once

class QObject;

// Starts measuring when the environment asks for it; the probe lives as
// long as `owner`.
void StartTextFitProbe(QObject* owner);
