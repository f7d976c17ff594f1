#!/usr/bin/env bash
# The long monkey run, started by hand: seeded random input to the real
# window on the offscreen platform, a million events by default, in the
# normal build (build/). Prints its figures, or the seed, the event that
# broke and the command that repeats it.
#
#   ./scripts/monkey.sh [events] [seed] [build directory]
#
# Without a seed it takes one from the clock and says which.
set -euo pipefail
cd "$(dirname "$0")/.."

events="${1:-1000000}"
seed="${2:-$(date +%s)}"
build="${3:-build}"

./scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target monkey_test -- -j"$(nproc)"

echo "== Monkey: seed $seed, $events events"
export QT_QPA_PLATFORM=offscreen
export TALVORO_MONKEY_SEED="$seed" TALVORO_MONKEY_EVENTS="$events"
exec "$build/tests/monkey/monkey_test"
