// talvoro-book: builds the opening book from the master's own searches.
// Ctrl+C stops it soon; what was searched is in the file, and the next run
// on the same file goes on from it.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "book_builder.h"
#include "book_file.h"
#include "master.h"
#include "stop_on_interrupt.h"

namespace {

std::atomic<bool>& stopRequested = stop_on_interrupt::requested;

void PrintUsage() {
    std::printf(
        "usage: talvoro-book FILE [--rules program|tournament] [--depth N] [--wide N]\n"
        "                         [--movetime MS] [--threads T] [--margin M] [--lines K]\n"
        "       talvoro-book FILE --merge BOOK...\n"
        "  grows the book in FILE (made when missing) from the start position to N\n"
        "  half-moves (default 12): each position is searched MS milliseconds (default\n"
        "  2000) on T threads (default 1); its best move and those of the best K (default\n"
        "  3) within M hundredths of a ball (default 30) of it go into the book and are\n"
        "  followed, and every move of the first N given by --wide (default 1).\n"
        "  Ctrl+C stops; run it again to go on. --merge writes the union of the books.\n");
}

struct TArguments {
    std::string File;
    std::vector<std::string> Merged;
    bool Merge = false;
    ERules Rules = ERules::Program;
    int32_t Depth = 12;
    int32_t Wide = 1;
    int32_t MoveTimeMs = 2000;
    int32_t Threads = 1;
    int32_t Margin = 30;
    int32_t Lines = 3;
};

bool ReadValued(const std::string& name, const char* value, TArguments& arguments) {
    if (name == "--rules") {
        const std::optional<ERules> rules = RulesNamed(value);
        arguments.Rules = rules.value_or(arguments.Rules);
        return rules.has_value();
    }
    struct TNumber {
        const char* Name;
        int32_t Low, High;
        int32_t* Value;
    };
    const TNumber numbers[] = {
        {"--depth", 1, kMaxBookDepth, &arguments.Depth},
        {"--wide", 0, kMaxBookDepth, &arguments.Wide},
        {"--movetime", 1, 3'600'000, &arguments.MoveTimeMs},
        {"--threads", 1, 64, &arguments.Threads},
        {"--margin", 0, 10'000, &arguments.Margin},
        {"--lines", 1, 9, &arguments.Lines},
    };
    for (const TNumber& number : numbers) {
        if (name == number.Name) {
            const char* end = value + std::strlen(value);
            int32_t read = 0;
            const auto [last, failed] = std::from_chars(value, end, read);
            if (failed != std::errc() || last != end || read < number.Low || read > number.High) {
                return false;
            }
            *number.Value = read;
            return true;
        }
    }
    std::fprintf(stderr, "talvoro-book: unknown argument %s (see --help)\n", name.c_str());
    return false;
}

// 0 when read; the exit code otherwise, with the reason told.
int ReadArguments(int argc, char** argv, TArguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return -1;
        }
        if (argument == "--merge") {
            arguments.Merge = true;
        } else if (!argument.empty() && argument[0] != '-') {
            (arguments.File.empty() ? arguments.File : arguments.Merged.emplace_back()) = argument;
        } else if (i + 1 >= argc || !ReadValued(argument, argv[i + 1], arguments)) {
            std::fprintf(stderr, "talvoro-book: %s needs a value in range\n", argument.c_str());
            return 2;
        } else {
            ++i;
        }
    }
    if (arguments.File.empty() || arguments.Merge == arguments.Merged.empty()) {
        PrintUsage();
        return 2;
    }
    return 0;
}

// Reads `path` into `book`; a missing file is an empty book when `mayLack`.
bool ReadExisting(const std::string& path, TOpeningBook& book, bool mayLack) {
    bool missing = false;
    const EBookError error = ReadBookFile(path, book, missing);
    if (error == EBookError::None || (missing && mayLack)) {
        return true;
    }
    std::fprintf(stderr, "talvoro-book: %s: %s\n", path.c_str(),
                 missing ? "no such file" : BookErrorText(error));
    return false;
}

int Merge(const TArguments& arguments) {
    TOpeningBook merged;
    int32_t depth = kMaxBookDepth;
    for (const std::string& path : arguments.Merged) {
        TOpeningBook book;
        if (!ReadExisting(path, book, false)) {
            return 1;
        }
        depth = std::min(depth, book.Depth());
        merged.Add(book);
    }
    merged.SetDepth(depth);
    if (!WriteBookFile(arguments.File, merged)) {
        std::fprintf(stderr, "talvoro-book: cannot write %s\n", arguments.File.c_str());
        return 1;
    }
    std::printf("%zu positions, depth %d, in %s\n", merged.Size(), depth, arguments.File.c_str());
    return 0;
}

int Build(const TArguments& arguments) {
    TOpeningBook book;
    if (!ReadExisting(arguments.File, book, true)) {
        return 1;
    }
    std::fprintf(stderr, "%zu positions read from %s\n", book.Size(), arguments.File.c_str());
    TMaster master(256);
    TBookSearch search = [&](const TGameState& state) {
        TMasterLimits limits;
        limits.TimeMs = arguments.MoveTimeMs;
        limits.Threads = arguments.Threads;
        limits.MultiPv = arguments.Lines;
        limits.SetTraps = false;
        limits.Stop = &stopRequested;
        master.ChooseMove(state, {}, limits);
        std::vector<TScoredMove> lines;
        for (const TRootLine& line : master.LastInfo().Lines) {
            lines.push_back({line.Move, line.Score});
        }
        return stopRequested ? std::vector<int32_t>() : MovesWithinMargin(lines, arguments.Margin);
    };
    const auto started = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    auto lastSaved = started;
    TBookBuildOptions options;
    options.Rules = arguments.Rules;
    options.Depth = arguments.Depth;
    options.WidePlies = arguments.Wide;
    options.Stop = &stopRequested;
    options.OnProgress = [&](const TBookProgress& progress) {
        std::fprintf(stderr, "\rhalf-move %2d: %5d/%5d  searched %5d  book %6zu  %7.0f s",
                     progress.Ply, progress.Done, progress.Positions, progress.Searched,
                     book.Size(), seconds());
        std::fflush(stderr);
    };
    options.OnSearched = [&](const TOpeningBook& grown) {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastSaved >= std::chrono::seconds(30)) {
            WriteBookFile(arguments.File, grown);  // a failure shows in the last write
            lastSaved = now;
        }
    };
    stop_on_interrupt::Install();
    const bool done = BuildBook(options, search, book);
    std::fprintf(stderr, "\n");
    if (!WriteBookFile(arguments.File, book)) {
        std::fprintf(stderr, "talvoro-book: cannot write %s\n", arguments.File.c_str());
        return 1;
    }
    std::printf("%zu positions, whole to half-move %d, in %s after %.0f s\n", book.Size(),
                book.Depth(), arguments.File.c_str(), seconds());
    return done ? 0 : 130;
}

}  // namespace

int main(int argc, char** argv) {
    TArguments arguments;
    const int read = ReadArguments(argc, argv, arguments);
    if (read != 0) {
        return read < 0 ? 0 : read;
    }
    return arguments.Merge ? Merge(arguments) : Build(arguments);
}
