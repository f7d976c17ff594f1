// What the program answers on its command line without opening a window:
// decided before anything of Qt is made, so that it works with no display.
#pragma once

#include <functional>
#include <optional>
#include <string>

// What to print and the status to end with.
struct TCommandLineAnswer {
    std::string Text;
    int Status = 0;      // 0 for the usage and the version, 2 for a mistake
    bool Error = false;  // printed on the standard error
};

// Puts one of the answer's sentences, marked with QT_TRANSLATE_NOOP in the
// context "CommandLine", into the language chosen; as written by default.
using TCommandLineTranslation = std::function<std::string(const char* source)>;

// The answer, for the program to end with after it, when the arguments ask
// for the usage (--help, -h) or the version (--version), name a language
// that is not one of the program's, or hold an option that neither the
// program nor Qt knows (one line on the standard error, status 2); nothing
// otherwise, and the program starts as usual. Qt's own options and
// arguments that are no options change nothing here.
std::optional<TCommandLineAnswer> CommandLineAnswer(int argc, const char* const* argv,
                                                    const TCommandLineTranslation& translate = {});

// A network game asked for on the command line: `--host [PORT]`, or
// `--join HOST:PORT --code CODE`.
struct TNetStart {
    bool Host = false;  // else join
    int Port = 0;       // 0 for the default
    std::string Address;
    std::string Code;
};
// Nothing when neither is asked for. The arguments are checked by
// CommandLineAnswer first.
std::optional<TNetStart> NetStartArgument(int argc, const char* const* argv);

// The language asked for with "--lang CODE" or "--lang=CODE", as written
// ("" when the code is missing); nothing when there is no --lang.
std::optional<std::string> LanguageArgument(int argc, const char* const* argv);
