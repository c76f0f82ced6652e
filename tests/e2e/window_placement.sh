#!/usr/bin/env bash
# The main window under a window manager (openbox): every start in a fresh home opens it
# at its default outer size of 582 x 451, centred on the screen and inside the work area,
# with or without the splash; a stored size opens centred too; and dragging the bottom
# edge in steps with a short hold before the release ends where a long hold ends, at the
# width that fits the board to the new height.
# Usage: window_placement.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/under_one_x_server.sh"
. "$(dirname "$(realpath "$0")")/lib/main_window.sh"

zonero=$(realpath "$1")
work=$(mktemp -d)
wm_pid=""
cleanup() {
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export NO_AT_BRIDGE=1 GDK_BACKEND=x11

fail() {
    echo "window_placement: $*" >&2
    [ -s "$work/zonero.log" ] && cat "$work/zonero.log" >&2
    exit 1
}

openbox --sm-disable > "$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r work_x work_y work_w work_h < <(xprop -root _NET_WORKAREA |
    sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')

# Sets outer_x, outer_y, outer_w, outer_h: the window with the frame the manager draws.
outer_geometry() {
    local left right top bottom
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ {print "cx=" $4}
        /Absolute upper-left Y:/ {print "cy=" $4}
        /Width:/ {print "cw=" $2}
        /Height:/ {print "ch=" $2}')"
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed 's/.*= //; s/,//g')
    outer_x=$((cx - left)) outer_y=$((cy - top))
    outer_w=$((cw + left + right)) outer_h=$((ch + top + bottom))
    bottom_edge_y=$((cy + ch + bottom / 2))
    client_x=$cx client_w=$cw
}

# Waits until the window has kept its place and size for a second (up to 10 s).
wait_until_settled() {
    local last="" now same=0
    for _ in $(seq 50); do
        outer_geometry
        now="$outer_x $outer_y $outer_w $outer_h"
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && return 0
        else
            same=0 last=$now
        fi
        sleep 0.2
    done
    fail "the window did not settle (last at $now)"
}

fresh_home() {
    export HOME="$work/home$1"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME/Feldane Software" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
        "$XDG_STATE_HOME"
}

start() {
    # Away from the panel, whose tooltips are windows of the same name.
    xdotool mousemove 0 0
    "$zonero" "$@" >> "$work/zonero.log" 2>&1 &
    pid=$!
    wait_for_main_window
    wait_until_settled
}

# Centred on the screen, then moved inside the work area as far as it fits.
expect_centred() {
    local x=$(((screen_w - outer_w) / 2)) y=$(((screen_h - outer_h) / 2))
    x=$((x > work_x + work_w - outer_w ? work_x + work_w - outer_w : x))
    y=$((y > work_y + work_h - outer_h ? work_y + work_h - outer_h : y))
    x=$((x < work_x ? work_x : x)) y=$((y < work_y ? work_y : y))
    [ "$outer_x,$outer_y" = "$x,$y" ] ||
        fail "$1: the window is at $outer_x,$outer_y, not centred at $x,$y"
}

expect_size() {
    [ "${outer_w}x$outer_h" = "$2" ] || fail "$1: the window is ${outer_w}x$outer_h, not $2"
}

# Drags the bottom edge down by 100 pixels in steps of 25 every 0.1 s, holds it for $1
# seconds and releases it.
drag_bottom_edge() {
    local x=$((client_x + client_w / 2)) y=$bottom_edge_y
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool mousedown 1
    for step in 1 2 3 4; do
        sleep 0.1
        xdotool mousemove "$x" $((y + 25 * step))
    done
    sleep "$1"
    xdotool mouseup 1
    sleep 0.5
    wait_until_settled
}

# First runs, with and without the splash: the default size, centred. Two of them drag
# the bottom edge, with a long hold and with a short one.
declare -A dragged
run=0
for how in "-Embedding 0.5" "-Embedding 0.2" "splash"; do
    run=$((run + 1))
    fresh_home "$run"
    set -- ${how% *}
    [ "$1" = splash ] && set --
    start "$@"
    expect_centred "first run $run ($how)"
    expect_size "first run $run ($how)" 582x451
    if [ "${how#* }" != "$how" ]; then
        before_h=$outer_h
        drag_bottom_edge "${how#* }"
        [ "$outer_h" = $((before_h + 100)) ] ||
            fail "the drag ($how) made the window $outer_h high, not $((before_h + 100))"
        dragged[${how#* }]="${outer_w}x$outer_h"
    fi
    end_program TERM
done
[ "${dragged[0.2]}" = "${dragged[0.5]}" ] ||
    fail "a drag held 0.2 s ended at ${dragged[0.2]}, one held 0.5 s at ${dragged[0.5]}"

# A stored size opens centred at that size.
fresh_home stored
printf '[Settings]\nWidth=700\nHeight=560\n' > "$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
start -Embedding
expect_centred "stored size"
expect_size "stored size" 700x560
end_program TERM

grep -Ei 'gtk-(warning|critical)|glib-(warning|critical)|pixman' "$work/zonero.log" &&
    fail "the toolkit complained"
echo "window placement checks passed"
