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

echo "== Formatting"
./scripts/check-format.sh

# Line tables only (-g1): enough for a failure's stack, a quarter quicker
# to compile than full debug information. Both builds here are unity
# builds (each target's sources compiled a batch at a time), a third less
# processor time than file by file; a file-local name must therefore be
# unique within its target.
echo "== Normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -- -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Installed tree"
./scripts/check-install.sh build

echo "== Fuzzing the readers of outside text, briefly"
./scripts/fuzz.sh 20

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
    -DTALVORO_SANITIZE=ON -DTALVORO_BENCH=OFF -DTALVORO_TOOLS=OFF -DTALVORO_E2E=OFF \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-sanitize -- -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The end-to-end suite drives the normal build's program; here it would
# only repeat that run several times slower, so it is not built.
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
