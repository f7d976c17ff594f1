// What the program answers on its command line without opening a window:
// decided before anything of Qt is made, so that it works with no display.
#pragma once

#include <optional>
#include <string>

// The text to print, for the program to end with status 0 after it, when
// the arguments ask for the usage (--help, -h) or the version (--version);
// nothing otherwise, and the program starts as usual. Other arguments are
// Qt's or unknown, and change nothing here.
std::optional<std::string> CommandLineAnswer(int argc, const char* const* argv);
