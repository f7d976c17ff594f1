#include "command_line.h"

#include <QtGlobal>
#include <cstring>

#include "language.h"

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Использование: talvoro [--help] [--version] [--lang kk|en|ru]\n"
    "\n"
    "Talvoro — игра для двоих: два ряда по девять лунок, 162 шарика.\n"
    "Без параметров программа открывает окно игры и продолжает игру,\n"
    "оставленную в прошлый раз.\n"
    "\n"
    "  -h, --help        показать эту справку и выйти\n"
    "  --version         показать версию программы и выйти\n"
    "  --lang kk|en|ru   язык окна на этот запуск: kk — қазақша, en — English,\n"
    "                    ru — русский; без него — язык, выбранный в меню «Язык»\n");

const char kUnknownLanguage[] = QT_TRANSLATE_NOOP(
    "CommandLine", "talvoro: --lang знает только kk, en и ru; --help расскажет больше.\n");

const char kUnknownOption[] = QT_TRANSLATE_NOOP(
    "CommandLine", "talvoro: неизвестный параметр «%1»; --help расскажет больше.\n");

// Longer arguments are cut in the message: it stays one line.
constexpr size_t kMaxShownOption = 100;

bool EndOfOptions(const char* arg) {
    return std::strcmp(arg, "--") == 0;
}

// The program's options and Qt's own, which QApplication takes from the
// command line; written with one dash or two, a value after "=" or as the
// next argument.
constexpr const char* kKnownOptions[] = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "qwindowicon",
                                         "qwindowtitle",
                                         "display",
                                         "geometry",
                                         "style",
                                         "stylesheet",
                                         "session",
                                         "name",
                                         "title",
                                         "qmljsdebugger",
                                         "reverse",
                                         "widgetcount",
                                         "nograb",
                                         "dograb",
                                         "sync",
                                         "lang",
                                         "help",
                                         "version"};

// The option's name without its dashes and without "=value"; "" for an
// argument that is no option.
std::string OptionName(const char* arg) {
    if (arg[0] != '-' || arg[1] == '\0') {
        return {};
    }
    std::string name(arg + (arg[1] == '-' ? 2 : 1));
    return name.substr(0, name.find('='));
}

bool IsKnownOption(const std::string& name, const char* arg) {
    if (std::strcmp(arg, "-h") == 0) {
        return true;
    }
    for (const char* known : kKnownOptions) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// The first argument that is an option neither the program nor Qt knows;
// nothing when all are known. A value that follows an option is passed over
// with it.
std::optional<std::string> UnknownOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc && !EndOfOptions(argv[i]); ++i) {
        const std::string name = OptionName(argv[i]);
        if (name.empty()) {
            continue;  // a value, or an argument for the window
        }
        if (!IsKnownOption(name, argv[i])) {
            return std::string(argv[i]);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LanguageArgument(int argc, const char* const* argv) {
    static const char kOption[] = "--lang";
    for (int i = 1; i < argc && !EndOfOptions(argv[i]); ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, kOption) == 0) {
            return std::string(i + 1 < argc ? argv[i + 1] : "");
        }
        if (std::strncmp(arg, kOption, sizeof kOption - 1) == 0 && arg[sizeof kOption - 1] == '=') {
            return std::string(arg + sizeof kOption);
        }
    }
    return std::nullopt;
}

std::optional<TCommandLineAnswer> CommandLineAnswer(int argc, const char* const* argv,
                                                    const TCommandLineTranslation& translate) {
    const auto said = [&translate](const char* source) {
        return translate ? translate(source) : std::string(source);
    };
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (EndOfOptions(arg)) {
            break;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            return TCommandLineAnswer{said(kUsage)};
        }
        if (std::strcmp(arg, "--version") == 0) {
            return TCommandLineAnswer{std::string("talvoro ") + TALVORO_VERSION + "\n"};
        }
    }
    const std::optional<std::string> language = LanguageArgument(argc, argv);
    if (language && LanguageName(QString::fromStdString(*language)).isEmpty()) {
        return TCommandLineAnswer{said(kUnknownLanguage), 2, true};
    }
    if (const std::optional<std::string> unknown = UnknownOption(argc, argv)) {
        std::string text = said(kUnknownOption);
        const size_t place = text.find("%1");
        if (place != std::string::npos) {
            text.replace(place, 2, unknown->substr(0, kMaxShownOption));
        }
        return TCommandLineAnswer{text, 2, true};
    }
    return std::nullopt;
}
