#!/usr/bin/env bash
# Keyboard play under a window manager, with real key presses:
# - after a click on "Submit Guess" and Ctrl+N, the arrows and the digits reach the board
#   and Ctrl+Q ends the program;
# - a game won from the keyboard alone: the name typed in "Good Job!" replaces the offered
#   one in the table and as LastUser, and Ctrl+Q right after the dialog ends the program.
# The secret of a game is read from the unfinished game that the program keeps.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/under_one_x_server.sh"

zonero=$(realpath "$1")
work=$(mktemp -d)
wm=""
cleanup() {
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "keyboard_game: $*" >&2; [ -f "$work/zonero.log" ] && cat "$work/zonero.log" >&2; exit 1; }

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
kept="$XDG_STATE_HOME/zonero/unfinished-game"
mkdir -p "$(dirname "$conf")" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
printf '[Settings]\nResumeGame=1\n' > "$conf"

# A window manager gives each new window, the dialogs too, the keyboard as a desktop does.
openbox --sm-disable > "$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

source "$(dirname "$(realpath "$0")")/lib/main_window.sh"

start() {
    "$zonero" -Embedding >> "$work/zonero.log" 2>&1 &
    pid=$!
    wait_for_main_window
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.3
}

# Ctrl+Q, to whatever has the keyboard: the program must end with status 0.
quit_by_key() {
    xdotool key ctrl+q
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        fail "$1: Ctrl+Q did not end the program"
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "$1: the program exited with status $status"
}

wait_window() {  # wait_window <present|absent> <title>
    for _ in $(seq 1 50); do
        w=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1 || true)
        if [ "$1" = present ] && [ -n "$w" ]; then return 0; fi
        if [ "$1" = absent ] && [ -z "$w" ]; then return 0; fi
        sleep 0.1
    done
    return 1
}

line() { sed -n "s/^$1 //p" "$kept"; }

# The kept game's secret as 64 codes, square k = 8 * column + row; the file stores four
# squares a byte, two bits each, under a fixed mask.
secret_codes() {
    local mask=(0x5a 0xc3 0x17 0xe8 0x9d 0x24 0x6f 0xb1 0x3e 0x82 0xd5 0x49 0x70 0xac 0x0b 0xf6)
    local hex byte b k codes=""
    hex=$(line secret)
    for b in $(seq 0 15); do
        byte=$(( 16#${hex:$((2 * b)):2} ^ mask[b] ))
        for k in 0 1 2 3; do
            codes+=$(( ((byte >> (2 * k)) & 3) + 1 ))
        done
    done
    echo "$codes"
}

# 1. A game to keep: one painted square, then Ctrl+Q.
start
xdotool key 1
sleep 0.2
quit_by_key "a first game"
[ -f "$kept" ] || fail "no game was kept to continue"

# 2. The kept game continues; a click on "Submit Guess" ends it (and with it the kept
# file). The panel lies at the window's right edge, the button at its top left corner,
# 135 pixels from that edge and 47 below the window's top (under the menu bar).
start
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 135)) 47 click 1
for _ in $(seq 1 30); do [ -f "$kept" ] || break; sleep 0.1; done
[ ! -f "$kept" ] || fail "the click did not submit the game (the kept game is still there)"
xdotool key ctrl+n
sleep 0.3
# The cursor starts at A1: B1 takes green, B2 blue, C2 white, C3 red.
xdotool key --delay 30 Right 2 Down 3 Right 4 Down 1
sleep 0.3
quit_by_key "after a click on Submit Guess and Ctrl+N"
[ -f "$kept" ] || fail "after a click on Submit Guess and Ctrl+N no key painted the board"
expected=$(printf '%064d' 0 | sed 's/./2/9; s/./3/10; s/./4/18; s/./1/19')
[ "$(line guess)" = "$expected" ] ||
    fail "after a click on Submit Guess and Ctrl+N the board took $(line guess), not $expected"

# 3. That game, won from the keyboard alone: its secret painted row by row, Tab to
# "Submit Guess", Enter, a name typed over the offered one, Enter, and Ctrl+Q at once.
codes=$(secret_codes)
keys=()
for row in $(seq 0 7); do
    for column in $(seq 0 7); do
        keys+=("${codes:$((8 * column + row)):1}" Right)
    done
    keys+=(Home Down)
done
start
xdotool key --delay 8 Home Page_Up "${keys[@]}" Tab Return
wait_window present '^Good Job!$' || fail "the keyboard won no game: no Good Job! dialog"
xdotool type --delay 40 Bob
xdotool key Return
wait_window absent '^Good Job!$' || fail "Enter did not close Good Job!"
sleep 0.3
quit_by_key "after a keyboard Submit"

setting() {  # setting <section> <key>
    awk -F= -v section="[$1]" -v key="$2" '/^\[/{s=$0} s==section && $1==key {print $2}' "$conf"
}
[ "$(setting Settings LastUser)" = Bob ] || fail "LastUser is '$(setting Settings LastUser)', not Bob"
[ "$(setting Names 0)" = Bob ] && [ "$(setting Scores 0)" = 0 ] ||
    fail "the table's first row is '$(setting Names 0)' with $(setting Scores 0), not Bob with 0"

if grep -E '(CRITICAL|WARNING|ERROR) \*\*|\*\*\* BUG \*\*\*' "$work/zonero.log" >&2; then
    fail "the program complained on stderr"
fi
echo "keyboard_game: keys reach the board after Submit and Ctrl+N; Bob entered over the offered name; Ctrl+Q works after Submit"
