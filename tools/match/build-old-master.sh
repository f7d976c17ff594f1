#!/bin/sh
# Builds the command-line engine of an earlier commit, so that a match or a
# gauntlet can set today's master against the master of that commit:
#
#   tools/match/build-old-master.sh COMMIT DIR
#
# The commit is checked out in a detached git worktree at DIR/src (outside
# this repository's tree), built in DIR/build with only the engine's
# target, and the program's path is printed last, ready for
# `engine:path=...`. Run again, it builds incrementally. Remove it with
# `git worktree remove DIR/src` and `rm -rf DIR`.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 COMMIT DIR" >&2
    exit 2
fi
commit=$1
dir=$2
jobs=${JOBS:-2}

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
hash=$(git -C "$repo" rev-parse --verify "$commit^{commit}")
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
case "$dir/" in
    "$repo"/*)
        echo "$0: DIR must be outside the repository" >&2
        exit 2
        ;;
esac

if [ -d "$dir/src" ]; then
    have=$(git -C "$dir/src" rev-parse HEAD)
    if [ "$have" != "$hash" ]; then
        echo "$0: $dir/src holds $have, not $hash" >&2
        exit 2
    fi
else
    git -C "$repo" worktree add --detach "$dir/src" "$hash" >&2
fi

# Only the engine is built: no tests, benchmarks or tools.
cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALVORO_TESTS=OFF -DTALVORO_BENCH=OFF -DTALVORO_TOOLS=OFF -DTALVORO_E2E=OFF \
    -DTALVORO_FUZZ=OFF >&2
cmake --build "$dir/build" -j "$jobs" --target talvoro-engine >&2
echo "$dir/build/engine/talvoro-engine"
