#!/usr/bin/env bash
# Starts Talvoro on a virtual screen (Xvfb) and saves a picture of its
# window. Usage: scripts/screenshot.sh [output.png]   (default docs/screenshot.png)
# Optional: CLICKS="2 5 7" clicks those cells of the lower row first, so the
# picture shows a game under way; SCALE=2 takes the picture at a device
# pixel ratio of 2 (QT_SCALE_FACTOR), on a screen twice the size;
# WINDOW_LANG=kk (or en, ru) shows the window in that language (--lang).
# Where openbox is installed it frames the window, so the picture shows
# the title. OPEN=FILE opens that record first (the first game of a file
# of several); ANALYSE=S then analyses it (Ctrl+A) and gives that S
# seconds; ROW=N selects row N of the move list, as when the picture of an
# analysed game in docs/ was taken:
#   OPEN=docs/analysed-game.pgn ANALYSE=20 ROW=38 scripts/screenshot.sh docs/analysis.png
# SCREEN=1600x1000 sets the virtual screen's size; SIZE=1600x1000 then
# resizes the window to that outer size after everything above, and
# FULL=1 turns full screen on (F11) instead, so the picture is the screen:
#   OPEN=docs/club-game.pgn ROW=30 SCREEN=1600x1000 SIZE=1600x1000 \
#       scripts/screenshot.sh docs/screenshots/ru-1600x1000.png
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

scale="${SCALE:-1}"
lang_args=()
if [ -n "${WINDOW_LANG:-}" ]; then
    lang_args=(--lang "$WINDOW_LANG")
fi
if [ -n "${OPEN:-}" ]; then
    OPEN="$(realpath "$OPEN")"
    export OPEN
fi
# A throwaway home: no kept game or remembered settings of the person who
# runs this, and none left behind.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
screen="${SCREEN:-$((1024 * scale))x$((768 * scale))}"
export SIZE="${SIZE:-}" FULL="${FULL:-}"
xvfb-run -a -s "-screen 0 ${screen}x24" env QT_SCALE_FACTOR="$scale" bash -c '
    set -euo pipefail
    scale='"$scale"'
    wm=""
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm=$!
        sleep 1
    fi
    build/app/talvoro '"${lang_args[*]}"' &
    app=$!
    # The title begins with the program name and goes on with whose turn it is.
    id=""
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "^Talvoro" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    sleep 1
    # Where the client window is on the screen, and its size.
    place() {
        info=$(xwininfo -id "$id")
        x=$(awk "/Absolute upper-left X/ {print \$4}" <<<"$info")
        y=$(awk "/Absolute upper-left Y/ {print \$4}" <<<"$info")
        w=$(awk "/Width:/ {print \$2}" <<<"$info")
        h=$(awk "/Height:/ {print \$2}" <<<"$info")
    }
    place
    # The client area starts below the menu bar; cell n of the lower row is
    # at (38 + 76 (n - 1), 414) of the board, in pixels times the scale.
    menu=$((h - 504 * scale))
    if [ -n "${OPEN:-}" ]; then
        xdotool key ctrl+o
        sleep 2
        xdotool key ctrl+a
        xdotool type --delay 5 "$OPEN"
        xdotool key Return
        sleep 2
        # The list of games, titled in the language of the window.
        if xdotool search --onlyvisible --name "^(Выбор партии|Ойынды таңдау|Choose a game)" \
            >/dev/null 2>&1; then
            xdotool key Return
            sleep 2
        fi
    fi
    if [ -n "${ANALYSE:-}" ]; then
        xdotool key ctrl+a
        sleep "$ANALYSE"
    fi
    if [ -n "${ROW:-}" ]; then
        # The list beside the board takes the keys; Home shows the start
        # and leaves no row selected, and each Down goes a row further.
        xdotool mousemove $((x + 745 * scale)) $((y + menu + 8 * scale)) click 1
        xdotool key Home
        for _ in $(seq 1 "$ROW"); do
            xdotool key Down
        done
        sleep 1
    fi
    for n in ${CLICKS:-}; do
        xdotool mousemove $((x + (38 + 76 * (n - 1)) * scale)) $((y + menu + 414 * scale)) click 1
        sleep 4
    done
    if [ -n "$SIZE" ] || [ -n "$FULL" ]; then
        if [ -n "$FULL" ]; then
            xdotool key F11
        else
            # The outer size asked for: the frame the window manager draws
            # comes off the client window.
            read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null |
                awk -F" = " "/=/ {gsub(\",\", \"\", \$2); print \$2}") || true
            xdotool windowmove "$id" 0 0
            xdotool windowsize "$id" $((${SIZE%x*} - ${l:-0} - ${r:-0})) \
                $((${SIZE#*x} - ${t:-0} - ${b:-0}))
        fi
        sleep 2
        place
    fi
    # The frame around the window, where a window manager drew one.
    read -r fl fr ft fb < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null |
        awk -F" = " "/=/ {gsub(\",\", \"\", \$2); print \$2}") || true
    fl=${fl:-0} fr=${fr:-0} ft=${ft:-0} fb=${fb:-0}
    import -window root -crop "$((w + fl + fr))x$((h + ft + fb))+$((x - fl))+$((y - ft))" +repage "'"$out"'"
    kill "$app"
    [ -n "$wm" ] && kill "$wm"
    true
'
echo "Saved $out"
