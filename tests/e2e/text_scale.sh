#!/usr/bin/env bash
# The first window under a larger text scale: a first start in a fresh home with
# GDK_DPI_SCALE=1.5 shows the board's squares (its cells as a screen reader reads them) as
# large as a start at the natural scale does, and the window lies on the screen; on a screen
# too small for the grown window it is lowered to fit; a stored size stays as stored.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
lib=$(dirname "$(readlink -f "$0")")/lib
tmp=$(mktemp -d /tmp/zonero-scale-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The cells' extents come over the accessibility bus: the toolkit must load its bridge.
unset NO_AT_BRIDGE
export GDK_BACKEND=x11 LANG=C.UTF-8 LC_ALL= LANGUAGE=
export zonero lib tmp

# A start at text scale $1 on a screen of $2, the first unless $3 gives a stored size: sets
# `side` to the squares' size and `w` and `h` to the window's, and fails unless the window
# lies inside the screen.
start_at() {
    local name=$1-$2-${3:-first}
    export HOME=$tmp/$name scale=$1 name
    export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    if [ -n "${3:-}" ]; then
        mkdir -p "$XDG_CONFIG_HOME/Feldane Software"
        printf '[Settings]\nWidth=%s\nHeight=%s\n' ${3/x/ } > "$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    fi
    timeout 300 dbus-run-session -- xvfb-run -a -s "-screen 0 ${2}x24 -dpi 96 -noreset" bash -c '
      GDK_DPI_SCALE=$scale "$zonero" -Embedding >/dev/null 2>"$tmp/stderr-$name" &
      pid=$!
      /usr/bin/python3 - "$lib" <<PY > "$tmp/out-$name"
import subprocess, sys, time
sys.path.insert(0, sys.argv[1])
from board_reader import Board, extents, find_app, find_board
app = find_app()
board = Board(find_board(app))
# The window is sized before it is shown; let a late size change come in all the same.
time.sleep(1)
side = extents(board.cell(0, 0))[2]
x, y, w, h = extents(app[0])
root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
size = [int(line.split()[-1]) for line in root.splitlines() if line.strip().startswith(("Width:", "Height:"))]
print(side, x, y, w, h, *size)
PY
      status=$?
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      exit $status' >"$tmp/log-$name" 2>&1 ||
        fail "the start at scale $1 on $2 failed: $(grep -v -e '^dbus-daemon\[' -e '^SpiRegistry' "$tmp/log-$name")"
    # The program's own complaints are faults too.
    if [ -s "$tmp/stderr-$name" ]; then
        cat "$tmp/stderr-$name" >&2
        fail "the program complained at scale $1"
    fi
    local x y sw sh
    read -r side x y w h sw sh < "$tmp/out-$name"
    echo "scale $1${3:+, stored $3}: squares of $side, window ${w}x${h} at $x,$y on ${sw}x${sh}"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
        fail "the window leaves the screen"
}

start_at 1 1600x1200
natural=$side
start_at 1.5 1600x1200
[ "$side" = "$natural" ] || fail "squares of $side at scale 1.5, $natural at scale 1"
# Narrower than the grown window: lowered to the screen, as a stored size would be.
start_at 1.5 640x480
start_at 1.5 1600x1200 582x451
[ "$w" = 582 ] && [ "$h" = 451 ] || fail "the stored size 582x451 opened as ${w}x$h"
echo "text scale checks passed"
