#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/, a unity build) and runs
# each for SECONDS under AddressSanitizer and UndefinedBehaviorSanitizer,
# as many at once as there are cores, from the seeds in
# fuzz/corpus/<name>/ and the inputs found by earlier runs
# (build-fuzz/corpus/<target>/). Exits non-zero when a target crashes,
# hangs or reports; the input that did it is in build-fuzz/artifacts/.
#
#   ./scripts/fuzz.sh 60                 # every target, one minute each
#   ./scripts/fuzz.sh 600 record_fuzz    # one target, ten minutes
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(sed -n 's/^talvoro_fuzz_target(\([A-Za-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt)
fi

./scripts/setup.sh
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -- -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The longest input a target is given: a few games of a record, one line
# of a command, a peer's lines of a game (its line limit is lower there), a
# few datagrams of those that find games (512 bytes each at the most).
max_len() {
    case "$1" in
        record_fuzz) echo 8192 ;;
        net_fuzz) echo 8192 ;;
        discovery_fuzz) echo 2048 ;;
        *) echo 4096 ;;
    esac
}

# Each target is one process on one core: as many run at once as there
# are cores, each into a log of its own that is printed when it ends.
run_target() {
    local target=$1
    local seeds="fuzz/corpus/${target%_fuzz}"
    local corpus="build-fuzz/corpus/$target"
    local artifacts="build-fuzz/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    local options=(-max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/")
    if [ -f "fuzz/$target.dict" ]; then
        options+=(-dict="fuzz/$target.dict")
    fi
    local dirs=("$corpus")
    if [ -d "$seeds" ]; then
        dirs+=("$seeds")
    fi
    "build-fuzz/$target" "${options[@]}" "${dirs[@]}"
}

mkdir -p build-fuzz/logs
failed=()
cores="$(nproc)"
for ((first = 0; first < ${#targets[@]}; first += cores)); do
    batch=("${targets[@]:first:cores}")
    pids=()
    for target in "${batch[@]}"; do
        run_target "$target" >"build-fuzz/logs/$target.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!batch[@]}"; do
        status=0
        wait "${pids[$i]}" || status=$?
        echo "== ${batch[$i]}: $seconds s"
        cat "build-fuzz/logs/${batch[$i]}.log"
        if [ "$status" -ne 0 ]; then
            failed+=("${batch[$i]}")
        fi
    done
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
    exit 1
fi
echo "Fuzzing passed: ${targets[*]}"
