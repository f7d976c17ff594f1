// The monkey test: seeded random input to the real main window on the
// offscreen platform, with pauses short enough to keep runs quick and long
// enough that input really arrives in the middle of moves.
//
//   TALVORO_MONKEY_SEED    run this one seed instead of the fixed list
//   TALVORO_MONKEY_EVENTS  events per seed (default 5000)
//   TALVORO_MONKEY_SCALE   the pause scale (default 0.005: a 50 ms pause
//                          lasts the shortest wait, 1 ms)
//
// Prints the figures of every run; on a failure, the seed, the event that
// broke and how to repeat it, and exits non-zero.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "delay.h"
#include "monkey_run.h"
#include "private_home.h"

namespace {

const std::vector<uint64_t> kSeeds = {1, 2, 3, 4};
constexpr int64_t kEventsPerSeed = 5000;
constexpr double kPauseScale = 0.005;

QtMessageHandler defaultHandler = nullptr;
TMonkeyRun* currentRun = nullptr;  // the run that Qt's warnings are reported to

// Warnings that say something about the test's surroundings, not the
// program: the offscreen platform cannot size or raise windows, and the
// test may run without a runtime directory. Any other warning fails the
// run.
bool Harmless(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void WatchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (Harmless(message)) {
        return;
    }
    defaultHandler(type, context, message);
    if (type != QtDebugMsg && type != QtInfoMsg && currentRun != nullptr) {
        currentRun->ReportWarning(message);
    }
}

template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
    bool ok = false;
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty()) {
        return fallback;
    }
    const double value = text.toDouble(&ok);
    if (!ok || value < 0) {
        std::fprintf(stderr, "%s=%s is not a number; using %g\n", name, qPrintable(text),
                     static_cast<double>(fallback));
        return fallback;
    }
    return static_cast<Number>(value);
}

void PrintFigures(const QString& what, const TMonkeyRun::Figures& figures, qint64 ms) {
    std::printf(
        "%s: %lld events (%lld during work, %lld while balls moved; %lld menu commands "
        "blocked by a box, %lld skipped while a window closed), %lld checks, %lld windows, "
        "%lld games played, %lld finished, %lld board operations, %.1f s\n",
        qPrintable(what), static_cast<long long>(figures.Delivered),
        static_cast<long long>(figures.DuringWork), static_cast<long long>(figures.DuringAnimation),
        static_cast<long long>(figures.Blocked), static_cast<long long>(figures.Skipped),
        static_cast<long long>(figures.Checks), static_cast<long long>(figures.Windows),
        static_cast<long long>(figures.GamesPlayed), static_cast<long long>(figures.GamesFinished),
        static_cast<long long>(figures.BoardOperations), static_cast<double>(ms) / 1000.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    defaultHandler = qInstallMessageHandler(WatchingHandler);
    QApplication app(argc, argv);
    // The window keeps its settings and game as it is played; runs side by
    // side, one seed each, must not share them, nor touch the person's.
    const QTemporaryDir home;
    if (!UsePrivateHome(home)) {
        std::fprintf(stderr, "no private home for the run\n");
        return EXIT_FAILURE;
    }
    SetDelayScale(FromEnvironment("TALVORO_MONKEY_SCALE", kPauseScale));

    std::vector<uint64_t> seeds = kSeeds;
    if (qEnvironmentVariableIsSet("TALVORO_MONKEY_SEED")) {
        seeds = {FromEnvironment<uint64_t>("TALVORO_MONKEY_SEED", 1)};
    }
    TMonkeyRun::Settings settings;
    settings.Events = FromEnvironment("TALVORO_MONKEY_EVENTS", kEventsPerSeed);
    settings.ProgressEvery = settings.Events >= 100000 ? 50000 : 0;

    TMonkeyRun::Figures total;
    QElapsedTimer allClock;
    allClock.start();
    for (uint64_t seed : seeds) {
        settings.Seed = seed;
        QElapsedTimer clock;
        clock.start();
        TMonkeyRun run(settings);
        currentRun = &run;
        const bool passed = run.Run();
        currentRun = nullptr;
        PrintFigures(QStringLiteral("seed %1").arg(seed), run.Result(), clock.elapsed());
        if (!passed) {
            return EXIT_FAILURE;
        }
        const TMonkeyRun::Figures& figures = run.Result();
        total.Delivered += figures.Delivered;
        total.DuringWork += figures.DuringWork;
        total.DuringAnimation += figures.DuringAnimation;
        total.Blocked += figures.Blocked;
        total.Skipped += figures.Skipped;
        total.Checks += figures.Checks;
        total.Windows += figures.Windows;
        total.GamesPlayed += figures.GamesPlayed;
        total.GamesFinished += figures.GamesFinished;
        total.BoardOperations += figures.BoardOperations;
    }
    PrintFigures(QStringLiteral("all %1 seeds").arg(seeds.size()), total, allClock.elapsed());
    return EXIT_SUCCESS;
}
