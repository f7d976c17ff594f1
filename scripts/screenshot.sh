#!/usr/bin/env bash
# Starts Talvoro on a virtual screen (Xvfb) and saves a picture of its
# window. Usage: scripts/screenshot.sh [output.png]   (default docs/screenshot.png)
# Optional: CLICKS="2 5 7" clicks those cells of the lower row first, so the
# picture shows a game under way.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshot.png}"

./scripts/setup.sh
need=()
for pkg in imagemagick x11-utils xdotool; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    SUDO=(); [ "$(id -u)" -ne 0 ] && SUDO=(sudo)
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target talvoro -- -j"$(nproc)"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    build/app/talvoro &
    app=$!
    for _ in $(seq 50); do
        xwininfo -name Talvoro >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    info=$(xwininfo -name Talvoro)
    x=$(awk "/Absolute upper-left X/ {print \$4}" <<<"$info")
    y=$(awk "/Absolute upper-left Y/ {print \$4}" <<<"$info")
    w=$(awk "/Width:/ {print \$2}" <<<"$info")
    h=$(awk "/Height:/ {print \$2}" <<<"$info")
    # The client area starts below the menu bar; cell n of the lower row is
    # at (38 + 76 (n - 1), 414) of the board.
    menu=$((h - 504))
    for n in ${CLICKS:-}; do
        xdotool mousemove $((x + 38 + 76 * (n - 1))) $((y + menu + 414)) click 1
        sleep 4
    done
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "'"$out"'"
    kill "$app"
'
echo "Saved $out"
