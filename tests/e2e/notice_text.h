// What a notice of the program says, read as a person would take it: its
// text selected and copied, then pasted from the clipboard.
#pragma once

#include <string>

#include "program_under_test.h"

// Waits for the box titled `title`, clicks on its text, presses Ctrl+A and
// Ctrl+C, and returns the clipboard's text; a text in angle brackets says
// what went wrong.
std::string NoticeText(TProgramUnderTest& app, const std::string& title);
// The same for a box already on the screen.
std::string NoticeTextOf(TProgramUnderTest& app, const TWindowInfo& box);
