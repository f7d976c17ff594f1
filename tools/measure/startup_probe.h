// Start-up of the real program, seen from outside: how long until its
// window's first frame is painted, and how much memory it took.
#pragma once

#include <string>

struct TStartupRun {
    bool ok = false;
    double wallMs = 0;      // from starting the process to its report of the first frame
    double reportedMs = 0;  // the program's own figure, good to one clock tick
    double cpuMs = 0;       // processor time the process used, to its exit
    double peakRssKb = 0;   // the process's peak resident memory
    std::string error;      // why the run failed, when it did
};

// Starts `program` with TALVORO_EXIT_AFTER_FIRST_PAINT set, so that it
// reports its first painted frame and quits, and waits for it. Call before
// this process grows: a started child's peak memory counts what its parent
// held at the start as well.
TStartupRun RunToFirstPaint(const std::string& program);
