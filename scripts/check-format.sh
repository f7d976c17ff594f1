#!/usr/bin/env bash
# Fails, naming the files, when clang-format with the repository's
# .clang-format would change any C++ source that git tracks.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/talvoro-format.$$; then
    grep -oE '^[^:]+\.(cpp|h)' /tmp/talvoro-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
    rm -f /tmp/talvoro-format.$$
    echo "Run: clang-format -i FILE ... (clang-format $(clang-format --version | grep -oE '[0-9]+\.[0-9.]+'))" >&2
    exit 1
fi
rm -f /tmp/talvoro-format.$$
echo "All ${#sources[@]} sources are formatted."
