// talvoro-tables: builds the endgame tables into a folder, with a progress
// bar. Ctrl+C stops it soon; the layers written stay, and the next run in
// the same folder goes on from them.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "endgame_builder.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnInterrupt(int) {
    stopRequested.store(true);
}

void PrintUsage() {
    std::printf(
        "usage: talvoro-tables FOLDER [--balls N] [--threads T]\n"
        "  builds the endgame tables of every position with at most N balls on the\n"
        "  board (default 6, at most %d) into FOLDER, on T threads (default 2).\n"
        "  Ctrl+C stops; run it again to go on from the layers already written.\n",
        kMaxTableBalls);
}

void DrawBar(const TBuildProgress& progress, double seconds) {
    constexpr int32_t kWidth = 40;
    const int32_t filled = static_cast<int32_t>(progress.Fraction * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    std::fprintf(stderr, "\r[%s] %5.1f%%  layer %d/%d  pass %3d  %6.0f s", bar.c_str(),
                 100.0 * progress.Fraction, progress.Layer, progress.MaxLayer, progress.Pass,
                 seconds);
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

}  // namespace

int main(int argc, char** argv) {
    TBuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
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
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    const auto started = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    auto lastDrawn = started - std::chrono::seconds(1);
    int32_t layer = 0;
    options.Stop = &stopRequested;
    options.OnProgress = [&](const TBuildProgress& progress) {
        if (progress.Layer != layer) {
            if (layer != 0) {
                std::fprintf(stderr, "\nlayer %d done at %.1f s\n", layer, seconds());
            }
            layer = progress.Layer;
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
            std::printf("every position with at most %d balls on the board is in %s\n",
                        tables.MaxBalls(), options.Folder.c_str());
            return 0;
        case EBuildResult::Stopped:
            std::printf("stopped; run again to go on from layer %d\n", tables.MaxBalls() + 1);
            return 130;
        case EBuildResult::Failed:
            std::fprintf(stderr, "talvoro-tables: %s\n", report.Error.c_str());
            return 1;
    }
    return 1;
}
