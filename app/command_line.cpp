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
    "                    ru — русский; без него — язык, выбранный в меню «Язык»\n"
    "  --host [PORT] [--code CODE]\n"
    "                    создать игру по сети на порту PORT (по умолчанию 53891);\n"
    "                    окно покажет адрес и код для друга (CODE, если задан)\n"
    "  --join HOST:PORT --code CODE\n"
    "                    присоединиться к игре по сети с кодом, который дал хозяин\n");

const char kUnknownLanguage[] = QT_TRANSLATE_NOOP(
    "CommandLine", "talvoro: --lang знает только kk, en и ru; --help расскажет больше.\n");

const char kBadNetGame[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "talvoro: игра по сети: --host [PORT] [--code CODE] или --join HOST:PORT --code CODE; "
    "--help расскажет "
    "больше.\n");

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
                                         "host",
                                         "join",
                                         "code",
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

// The value of `--NAME VALUE` or `--NAME=VALUE`; "" when it is missing;
// nothing when the option is not there. `optional`: a value that begins
// with a dash is the next option instead.
std::optional<std::string> OptionValue(int argc, const char* const* argv, const char* name,
                                       bool optional = false) {
    const std::string option = std::string("--") + name;
    for (int i = 1; i < argc && !EndOfOptions(argv[i]); ++i) {
        const char* arg = argv[i];
        if (arg == option) {
            const bool has = i + 1 < argc && !(optional && argv[i + 1][0] == '-');
            return std::string(has ? argv[i + 1] : "");
        }
        if (std::strncmp(arg, option.c_str(), option.size()) == 0 && arg[option.size()] == '=') {
            return std::string(arg + option.size() + 1);
        }
    }
    return std::nullopt;
}

// A port in digits, 1..65535; 0 for anything else.
int PortOf(const std::string& text) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int port = std::stoi(text);
    return port <= 65535 ? port : 0;
}

// Whether the network game's arguments make sense: one of host and join,
// a port in range, an address with a port and a code for a join; a host
// may give the code too (he resumes a game with the code it began with).
bool NetArgumentsFit(int argc, const char* const* argv) {
    const std::optional<std::string> host = OptionValue(argc, argv, "host", true);
    const std::optional<std::string> join = OptionValue(argc, argv, "join");
    const std::optional<std::string> code = OptionValue(argc, argv, "code");
    if (!host && !join) {
        return !code;
    }
    if (host && join) {
        return false;
    }
    const bool codeFits = code && !code->empty() && code->size() <= 40;
    if (host) {
        return (!code || codeFits) && (host->empty() || PortOf(*host) != 0);
    }
    const size_t colon = join->rfind(':');
    return colon != std::string::npos && colon > 0 && colon + 1 < join->size() &&
           PortOf(join->substr(colon + 1)) != 0 && codeFits;
}

}  // namespace

std::optional<TNetStart> NetStartArgument(int argc, const char* const* argv) {
    const std::optional<std::string> host = OptionValue(argc, argv, "host", true);
    const std::optional<std::string> join = OptionValue(argc, argv, "join");
    if (!NetArgumentsFit(argc, argv) || (!host && !join)) {
        return std::nullopt;
    }
    TNetStart start;
    if (host) {
        start.Host = true;
        start.Port = host->empty() ? 0 : PortOf(*host);
        start.Code = OptionValue(argc, argv, "code").value_or(std::string());
        return start;
    }
    const size_t colon = join->rfind(':');
    start.Address = join->substr(0, colon);
    if (start.Address.size() > 2 && start.Address.front() == '[' && start.Address.back() == ']') {
        start.Address = start.Address.substr(1, start.Address.size() - 2);
    }
    start.Port = PortOf(join->substr(colon + 1));
    start.Code = *OptionValue(argc, argv, "code");
    return start;
}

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
    if (!NetArgumentsFit(argc, argv)) {
        return TCommandLineAnswer{said(kBadNetGame), 2, true};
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
