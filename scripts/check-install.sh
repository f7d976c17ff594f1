#!/usr/bin/env bash
# Installs a build into a throwaway prefix and checks the installed tree the
# way a desktop reads it: the program, its menu entry, its icons and its
# software-centre description; then starts the installed program once on
# Qt's offscreen platform, and drives it briefly on a private X server
# (Xvfb) if the end-to-end suite is built. Needs no display.
# Usage: scripts/check-install.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
app_id=io.github.talvoro.Talvoro

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "check-install: $*" >&2
    failures=$((failures + 1))
}
skip() {
    echo "check-install: $1 is not installed (package $2): skipping its check" >&2
}

# The program.
program="$prefix/bin/talvoro"
[ -f "$program" ] && [ -x "$program" ] || fail "bin/talvoro is missing or not executable"

# The icons, each a PNG of its own size.
for size in 16 24 32 48 64 128 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$prefix/$icon" ]; then
        fail "$icon is missing"
        continue
    fi
    # A PNG's header gives its width and height as big-endian numbers at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$prefix/$icon")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "$icon is ${width}x${height}, not ${size}x${size}"
done

# The menu entry: valid, and starting the program that was installed.
desktop="$prefix/share/applications/$app_id.desktop"
if [ ! -f "$desktop" ]; then
    fail "share/applications/$app_id.desktop is missing"
else
    grep -qx "Exec=talvoro" "$desktop" || fail "the desktop entry does not start talvoro"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
    if command -v desktop-file-validate >/dev/null; then
        # Hints are advice; warnings and errors fail the check.
        if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -qE "warning|error" <<<"$report"; then
            fail "desktop-file-validate: $report"
        fi
    else
        skip desktop-file-validate desktop-file-utils
    fi
fi

# The software-centre description: valid alone and together with the tree
# it describes, and naming programs that are there.
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ ! -f "$metainfo" ]; then
    fail "share/metainfo/$app_id.metainfo.xml is missing"
else
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
        [ -x "$prefix/bin/$binary" ] || fail "the description provides $binary, which is not in bin/"
    done
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$metainfo" >/dev/null ||
            fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
        appstreamcli validate-tree --no-net "$prefix" >/dev/null ||
            fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$prefix" 2>&1)"
    else
        skip appstreamcli appstream
    fi
fi

# The installed program starts and paints its window, in a home of its
# own: it would otherwise take up the person's kept game and settings, or
# give way to a copy of theirs that is running.
if [ -x "$program" ]; then
    mkdir -p -m 700 "$prefix/home" "$prefix/run"
    started=$(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$prefix/home" \
        XDG_RUNTIME_DIR="$prefix/run" QT_QPA_PLATFORM=offscreen TALVORO_EXIT_AFTER_FIRST_PAINT=1 \
        timeout 60 "$program" 2>/dev/null) || true
    grep -q "^first-paint-ms " <<<"$started" ||
        fail "the installed program did not start and paint its window"
fi

# The engine program beside it answers its protocol.
engine="$prefix/bin/talvoro-engine"
if [ ! -x "$engine" ]; then
    fail "bin/talvoro-engine is missing or not executable"
else
    answer=$(printf 'isready\nposition start moves 2\ngo level 1\nquit\n' | timeout 60 "$engine" 2>&1) || true
    grep -qx "readyok" <<<"$answer" && grep -q "^bestmove [1-9]$" <<<"$answer" ||
        fail "the installed engine did not answer: $answer"
fi

# The installed program driven through a private X server: a take-back
# by key, the about box, and a close answered Yes ending it with status 0.
e2e="$build/tests/e2e/talvoro_e2e"
if [ -x "$program" ] && [ -x "$e2e" ]; then
    status=0
    "$e2e" --program="$program" \
        --gtest_filter='Holds/TakeBackKey.*/1:E2eTest.AboutBox*:Ways/CloseAtRest.*/1' \
        >"$prefix/e2e.log" 2>&1 || status=$?
    if [ "$status" -eq 77 ]; then
        skip Xvfb xvfb
    elif [ "$status" -ne 0 ]; then
        fail "the installed program failed its end-to-end run: $(tail -n 30 "$prefix/e2e.log")"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "check-install: $failures problem(s) in the installed tree" >&2
    exit 1
fi
echo "check-install: the installed tree is complete and valid"
