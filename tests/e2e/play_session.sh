#!/usr/bin/env bash
# One short session of the real program on a private X server without a window
# manager: it must open at its default size, take a hint and a painted square, close
# through its own Exit command and store its window size.
# Usage: play_session.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

zonero=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
export E2E_MAIN_WINDOW="$(dirname "$(realpath "$0")")/lib/main_window.sh"

cat > "$work/session.sh" <<'EOF'
set -euo pipefail
zonero=$1
log=$2

fail() {
    echo "play_session: $*" >&2
    exit 1
}

"$zonero" > "$log" 2>&1 &
pid=$!

source "$E2E_MAIN_WINDOW"
wait_for_main_window
sleep 1  # the splash, if any, closes at the first press; give the window time to paint

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 582 ] && [ "$HEIGHT" = 451 ] || fail "window is ${WIDTH}x${HEIGHT}, not 582x451"

# A press that may only close the splash, then a hint near the board's centre (left
# button) and a painted square (right button).
board_x=$((X + 200))
board_y=$((Y + 200))
xdotool mousemove "$board_x" "$board_y" click 1
sleep 0.3
xdotool mousemove "$board_x" "$board_y" click 1
sleep 0.3
xdotool mousemove $((board_x - 60)) $((board_y - 60)) click 3
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while being played"

# Exit through the menu by keyboard: Alt+G opens "&Game", x chooses "E&xit".
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+g
sleep 0.5
xdotool key x
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the program did not close through its Exit command"
fi
wait "$pid" || fail "the program exited with status $?"
EOF

xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/session.sh" "$zonero" "$work/zonero.log" ||
    { cat "$work/zonero.log" >&2; exit 1; }
# A toolkit complaint is a fault even when the session went well.
if grep -E '(CRITICAL|WARNING|ERROR) \*\*|\*\*\* BUG \*\*\*' "$work/zonero.log" >&2; then
    echo "play_session: the program complained on stderr" >&2
    exit 1
fi

conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
[ -f "$conf" ] || { echo "play_session: no settings file at $conf" >&2; exit 1; }
setting() {
    awk -F= -v key="$1" '/^\[/{section=$0} section=="[Settings]" && $1==key {print $2}' "$conf"
}
width=$(setting Width)
height=$(setting Height)
maximized=$(setting Maximized)
if [ "$width" != 582 ] || [ "$height" != 451 ] || [ "$maximized" != 0 ]; then
    echo "play_session: stored Width=$width Height=$height Maximized=$maximized" >&2
    cat "$conf" >&2
    exit 1
fi
echo "play_session: window 582x451, closed through Exit, stored Width=582 Height=451"
