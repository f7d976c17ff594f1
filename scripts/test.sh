#!/usr/bin/env bash
# Installs what is missing, builds Talvoro and runs every test headless:
# once in a normal build, whose installed tree is then checked as well,
# then a short run of every fuzz target, and once built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any
# failure or report.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# Each phase says how long it took, so that a slow run shows where.
phase_name=""
phase_start=$SECONDS
end_phase() {
    if [ -n "$phase_name" ]; then
        echo "== $phase_name: $((SECONDS - phase_start)) s"
    fi
}
phase() {
    end_phase
    phase_name=$1
    phase_start=$SECONDS
    echo "== $phase_name"
}

phase "Formatting"
./scripts/check-format.sh

# Line tables only (-g1): enough for a failure's stack, a quarter quicker
# to compile than full debug information. Both builds here are unity
# builds (each target's sources compiled a batch at a time), a third less
# processor time than file by file; a file-local name must therefore be
# unique within its target. lld links in less than half the time of ld.
phase "Normal build: the program and the end-to-end suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build build --target talvoro talvoro_e2e -- -j"$jobs"

# The end-to-end runs (with and without a window manager) take longest,
# and spend most of it waiting on the program's pacing and the X server,
# using a tenth of a core. They start as soon as their program is built,
# on their own, and everything else runs beside them at a lower
# priority, so that they get the processor whenever they ask for it.
end_phase
phase_name=""
echo "== End-to-end runs started in the background (their log: build/e2e-tests.log)"
e2e_log=build/e2e-tests.log
# A session of their own, so that a failure or a stop of this script ends
# them with everything they started.
setsid ctest --test-dir build -L e2e -j2 --output-on-failure >"$e2e_log" 2>&1 &
e2e_pid=$!
trap 'kill -- -"$e2e_pid" 2>/dev/null || true' EXIT

phase "Normal build: the rest"
nice -n 10 cmake --build build -- -j"$jobs"

# The monkey test's seeds are paced too (a sixth of their time on the
# processor) and start first: two slots more than there are cores keep
# the cores busy beside them.
phase "Other tests of the normal build"
nice -n 10 ctest --test-dir build -LE e2e --output-on-failure -j"$((jobs + 2))"

phase "Installed tree"
nice -n 10 ./scripts/check-install.sh build

phase "Fuzzing the readers of outside text, briefly"
nice -n 10 ./scripts/fuzz.sh 20

phase "AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
    -DTALVORO_SANITIZE=ON -DTALVORO_BENCH=OFF -DTALVORO_TOOLS=OFF -DTALVORO_E2E=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
nice -n 10 cmake --build build-sanitize -- -j"$jobs"

# The end-to-end suite drives the normal build's program; under the
# sanitizers it would only repeat that run several times slower, so it is
# not built there.
phase "Tests of the sanitizer build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
nice -n 10 ctest --test-dir build-sanitize --output-on-failure -j"$((jobs + 2))"

phase "Waiting for the end-to-end runs"
e2e_status=0
wait "$e2e_pid" || e2e_status=$?
trap - EXIT
cat "$e2e_log"
if [ "$e2e_status" -ne 0 ]; then
    echo "The end-to-end runs failed." >&2
    exit "$e2e_status"
fi
end_phase
echo "== Every test passed, in $SECONDS s"
