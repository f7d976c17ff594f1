// Reading an X selection as a program that pastes it does: the text a
// box's owner copied, read from outside the program.
#pragma once

#include <X11/Xlib.h>

#include <string>

// The UTF-8 text that selection `name` ("CLIPBOARD", "PRIMARY") holds;
// empty when nobody owns it or its owner does not answer within
// `timeoutMs`.
std::string ReadSelection(Display* display, const char* name, int timeoutMs = 3000);
