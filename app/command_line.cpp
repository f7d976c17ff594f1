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

bool EndOfOptions(const char* arg) {
    return std::strcmp(arg, "--") == 0;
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
    return std::nullopt;
}
