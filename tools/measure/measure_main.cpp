// talvoro-measure: what a person feels of the program, measured on the real
// program and the real window. Run by hand:
//
//   QT_QPA_PLATFORM=offscreen build/tools/measure/talvoro-measure [--program PATH] [--runs N]
//
// --program measures the start-up of another build of the program (e.g. an
// installed /usr/bin/talvoro); --runs sets how many start-ups and moves the
// medians are taken over. Exits 1 when a goal is missed.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report.h"
#include "startup_probe.h"
#include "stats.h"
#include "window_probes.h"

namespace {

// Each field keeps its default when its option is not given. Nine is an odd count, so by default
// each median is a value that was really measured and not the mean of two.
struct TOptions {
    std::string program = TALVORO_PROGRAM;
    int runs = 9;
};

// Each option takes the argument after it, so an option that comes last without a value ends in
// the usage line, as an unknown word does. An option given twice keeps its later value.
bool ParseOptions(int argc, char* argv[], TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--program" && i + 1 < argc) {
            options.program = argv[++i];
        } else if (arg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so "abc", "0" and "-3" all become 1.
            // MeasureStartup needs at least one counted run, because it dereferences the fastest
            // and slowest values.
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--program PATH] [--runs N]\n", argv[0]);
            return false;
        }
    }
    return true;
}

// Start-up time and peak memory of the program, medians over `runs`
// start-ups after one that warms the file cache.
bool MeasureStartup(const TOptions& options, std::vector<TFigure>& figures) {
    std::vector<double> wall, reported, cpu, peak;
    // The bound is inclusive: with 9 runs the program starts ten times and nine of them count.
    for (int i = 0; i <= options.runs; ++i) {
        const TStartupRun run = RunToFirstPaint(options.program);
        if (!run.ok) {
            std::fprintf(stderr, "start-up of %s: %s\n", options.program.c_str(),
                         run.error.c_str());
            return false;
        }
        // The first start may have to read the program from disk, so it is shown by itself and
        // kept out of the medians.
        if (i == 0) {
            figures.push_back(
                Shown("Start to first frame, first run", Format(run.wallMs, 0, "ms")));
            continue;
        }
        wall.push_back(run.wallMs);
        reported.push_back(run.reportedMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(run.peakRssKb);
    }
    const double startMs = Median(wall);
    // The peak comes in units of 1024 bytes and the goal in millions of bytes: 50000 becomes 51.2
    // MB, and the 60 MB limit lies at about 58594.
    const double peakMb = Median(peak) * 1024 / 1e6;
    // The goal is tested on the unrounded median, so 250.4 ms prints as "250 ms" and is still
    // missed.
    figures.push_back(
        Judged("Start to first frame", Format(startMs, 0, "ms"), "≤ 250 ms", startMs <= 250));
    const auto [fastest, slowest] = std::minmax_element(wall.begin(), wall.end());
    figures.push_back(
        Shown("  fastest, slowest", Format(*fastest, 0, "ms") + ", " + Format(*slowest, 0, "ms")));
    figures.push_back(
        Shown("  as the program itself reports it", Format(Median(reported), 0, "ms")));
    // Unlike the wall time, this does not grow when other work shares the
    // machine.
    figures.push_back(Shown("  processor time, start to exit", Format(Median(cpu), 0, "ms")));
    figures.push_back(
        Judged("Peak resident memory", Format(peakMb, 1, "MB"), "≤ 60 MB", peakMb <= 60));
    return true;
}

bool MeasureMove(int runs, std::vector<TFigure>& figures) {
    // Eight pauses of 50 ms between the nine balls and 400 ms of flashing make 800 ms. The goal
    // text below spells this number out by itself, so the two have to change together.
    constexpr double kExpectedMs = 8 * 50 + 4 * 100;
    std::vector<double> ratio, wall;
    for (int i = 0; i < runs; ++i) {
        const TMoveFigures move = MeasureNineBallMove();
        if (!move.ok) {
            std::fprintf(stderr, "the nine-ball move did not sow as expected\n");
            return false;
        }
        // The share is taken run by run and the median afterwards, so both times of a ratio belong
        // to the same move: 8 ms of processor time in 800 ms is 1 %.
        ratio.push_back(100 * move.cpuMs / move.wallMs);
        wall.push_back(move.wallMs);
    }
    const double cpuPercent = Median(ratio);
    const double moveMs = Median(wall);
    // The deviation keeps its sign: 840 ms gives 5 and 760 ms gives -5, and both still meet the
    // goal.
    const double offPercent = 100 * (moveMs - kExpectedMs) / kExpectedMs;
    figures.push_back(Judged("9-ball move: processor / wall time", Format(cpuPercent, 2, "%"),
                             "≤ 2 %", cpuPercent <= 2));
    figures.push_back(Judged("9-ball move: duration",
                             Format(moveMs, 1, "ms") + " (" + Format(offPercent, 2, "%") + ")",
                             "800 ms ± 5 %", offPercent >= -5 && offPercent <= 5));
    return true;
}

// The mean is judged because one disturbed pause hardly moves it: a single stall of 40 ms among
// the 40 pauses adds 1 ms. The largest overshoot would fail on that one pause, so it is only
// shown.
void MeasurePause(std::vector<TFigure>& figures) {
    const std::vector<double> over = MeasureDelayOvershoots(50, 40);
    const double mean = Mean(over);
    figures.push_back(
        Judged("Delay(50): mean overshoot", Format(mean, 2, "ms"), "≤ 3 ms", mean <= 3));
    figures.push_back(Shown("Delay(50): largest overshoot", Format(Max(over), 2, "ms")));
}

void MeasureRedraws(std::vector<TFigure>& figures) {
    using View = TRedrawCase::View;
    struct Row {
        const char* what;
        TRedrawCase redraw;
        bool judged;
    };
    // The braces fill TRedrawCase in the order view, count before, timed count, repaint. For
    // {kBase, 80, 81, false} the clock covers only the step from 80 to 81. Rows with a repaint are
    // not judged, since the 30 µs goal is for SetCount alone.
    const Row rows[] = {
        {"Cell SetCount, 9 balls", {View::kCell, 10, 9, false}, true},
        {"Cell SetCount, 28 balls (all shown)", {View::kCell, 27, 28, false}, true},
        {"Cell SetCount + repaint, 9 balls", {View::kCell, 10, 9, true}, false},
        {"Base SetCount, one ball more, to 81", {View::kBase, 80, 81, false}, true},
        {"Base SetCount, 81 balls drawn afresh", {View::kBase, 0, 81, false}, true},
        {"Base SetCount, 136 balls drawn afresh", {View::kBase, 0, 136, false}, true},
        {"Base SetCount + repaint, 81 afresh", {View::kBase, 0, 81, true}, false},
    };
    for (const Row& row : rows) {
        const double us = MeasureSetCountUs(row.redraw, 200);
        figures.push_back(row.judged ? Judged(row.what, Format(us, 1, "µs"), "≤ 30 µs", us <= 30)
                                     : Shown(row.what, Format(us, 1, "µs")));
    }
}

}  // namespace

// Status 2 means that the arguments were wrong or a measurement failed; no table is printed then,
// even if some figures were already taken.
int main(int argc, char* argv[]) {
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    // The last argument 0 leaves a value that is already set. This has to come before the
    // start-ups, whose processes inherit the environment, and before QApplication, which chooses
    // its platform when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless another platform is asked for

    // Before this process loads its own window: see RunToFirstPaint.
    std::vector<TFigure> figures;
    if (!MeasureStartup(options, figures)) {
        return 2;
    }

    QApplication app(argc, argv);
    if (!MeasureMove(options.runs, figures)) {
        return 2;
    }
    MeasurePause(figures);
    MeasureRedraws(figures);

    std::printf("Talvoro %s, Qt %s, platform %s; medians of %d runs\n", TALVORO_VERSION, qVersion(),
                qPrintable(QGuiApplication::platformName()), options.runs);
    return PrintReport(figures) ? 0 : 1;
}
