#include "command_line.h"

#include <cstring>

namespace {

const char kUsage[] =
    "Использование: talvoro [--help] [--version]\n"
    "\n"
    "Talvoro — игра для двоих: два ряда по девять лунок, 162 шарика.\n"
    "Без параметров программа открывает окно игры и продолжает игру,\n"
    "оставленную в прошлый раз.\n"
    "\n"
    "  -h, --help   показать эту справку и выйти\n"
    "  --version    показать версию программы и выйти\n";

}  // namespace

std::optional<std::string> CommandLineAnswer(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) {
            break;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            return std::string(kUsage);
        }
        if (std::strcmp(arg, "--version") == 0) {
            return std::string("talvoro ") + TALVORO_VERSION + "\n";
        }
    }
    return std::nullopt;
}
