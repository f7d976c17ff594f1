// Processor time used, read from the kernel's clocks.
#pragma once

#include <ctime>

inline double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// By the whole process, all threads together.
inline double ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// By the calling thread alone. Unlike the wall clock it does not count the
// time the thread waits for a processor, so it stays steady on a busy
// machine.
inline double ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}
