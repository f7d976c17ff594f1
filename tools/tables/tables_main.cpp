// talvoro-tables: builds the endgame tables, by the program's rules, the
// tournament rules or both, into a folder, with a progress bar. Ctrl+C
// stops it soon; the layers written stay, and the next run in the same
// folder goes on from them.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "endgame_builder.h"
#include "stop_on_interrupt.h"

namespace {

std::atomic<bool>& stopRequested = stop_on_interrupt::requested;

void PrintUsage() {
    std::printf(
        "usage: talvoro-tables FOLDER [--balls N] [--threads T] [--rules R]\n"
        "  builds the endgame tables of every position with at most N balls on the\n"
        "  board (default 6, at most %d) into FOLDER, on T threads (default 2),\n"
        "  by the rules R: tournament, program or both (the default), each set in\n"
        "  files of its own.\n"
        "  Ctrl+C stops; run it again to go on from the layers already written.\n",
        kMaxTableBalls);
}

void DrawBar(const TBuildProgress& progress, double seconds) {
    constexpr int32_t kWidth = 40;
    const int32_t filled = static_cast<int32_t>(progress.Fraction * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    std::fprintf(stderr, "\r[%s] %5.1f%%  %-10s layer %d/%d  pass %3d  %6.0f s", bar.c_str(),
                 100.0 * progress.Fraction, RulesName(progress.Rules).data(), progress.Layer,
                 progress.MaxLayer, progress.Pass, seconds);
    std::fflush(stderr);
}

bool ReadNumber(const char* text, int32_t low, int32_t high, int32_t& number) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) {
        return false;
    }
    number = static_cast<int32_t>(value);
    return true;
}

// The rules of `text`: one set by its name, or both.
bool ReadRules(const std::string& text, std::vector<ERules>& rules) {
    if (text == "both") {
        rules.assign(kTableRules.begin(), kTableRules.end());
        return true;
    }
    if (const std::optional<ERules> named = RulesNamed(text)) {
        rules = {*named};
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    TBuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
        }
        if (argument == "--rules") {
            if (i + 1 >= argc || !ReadRules(argv[i + 1], options.Rules)) {
                std::fprintf(stderr, "talvoro-tables: --rules needs tournament, program or both\n");
                return 2;
            }
            ++i;
            continue;
        }
        const bool valued = argument == "--balls" || argument == "--threads";
        if (valued) {
            if (i + 1 >= argc ||
                !(argument == "--balls"
                      ? ReadNumber(argv[i + 1], 1, kMaxTableBalls, options.MaxBalls)
                      : ReadNumber(argv[i + 1], 1, 64, options.Threads))) {
                std::fprintf(stderr, "talvoro-tables: %s needs a number in range\n",
                             argument.c_str());
                return 2;
            }
            ++i;
        } else if (options.Folder.empty() && !argument.empty() && argument[0] != '-') {
            options.Folder = argument;
        } else {
            std::fprintf(stderr, "talvoro-tables: unknown argument %s (see --help)\n",
                         argument.c_str());
            return 2;
        }
    }
    if (options.Folder.empty()) {
        PrintUsage();
        return 2;
    }
    std::error_code failed;
    std::filesystem::create_directories(options.Folder, failed);
    if (failed) {
        std::fprintf(stderr, "talvoro-tables: cannot make the folder %s\n", options.Folder.c_str());
        return 1;
    }
    stop_on_interrupt::Install();
    const auto started = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    auto lastDrawn = started - std::chrono::seconds(1);
    int32_t layer = 0;
    ERules layerRules = options.Rules.front();
    options.Stop = &stopRequested;
    options.OnProgress = [&](const TBuildProgress& progress) {
        if (progress.Layer != layer || progress.Rules != layerRules) {
            if (layer != 0) {
                std::fprintf(stderr, "\n%s layer %d done at %.1f s\n", RulesName(layerRules).data(),
                             layer, seconds());
            }
            layer = progress.Layer;
            layerRules = progress.Rules;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - lastDrawn >= std::chrono::milliseconds(200)) {
            lastDrawn = now;
            DrawBar(progress, seconds());
        }
    };
    TEndgameTables tables;
    const TBuildReport report = BuildEndgameTables(options, tables);
    std::fprintf(stderr, "\n");
    std::printf("layers read %d, built %d, in %.1f s\n", report.LayersRead, report.LayersBuilt,
                seconds());
    switch (report.Result) {
        case EBuildResult::Done:
            for (const ERules rules : options.Rules) {
                std::printf(
                    "every position by the %s rules with at most %d balls on the board "
                    "is in %s\n",
                    RulesName(rules).data(), tables.MaxBalls(rules), options.Folder.c_str());
            }
            return 0;
        case EBuildResult::Stopped:
            std::printf("stopped; run again to go on from the layers written\n");
            return 130;
        case EBuildResult::Failed:
            std::fprintf(stderr, "talvoro-tables: %s\n", report.Error.c_str());
            return 1;
    }
    return 1;
}
