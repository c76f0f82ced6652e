#!/usr/bin/env bash
# The window's keys with real key presses: F1 opens the rules, Escape closes them, and
# Ctrl+Q ends the program as Exit does, storing the window's size.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
tmp=$(mktemp -d /tmp/zonero-keys-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$tmp/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export zonero result=$tmp/result stderr_log=$tmp/stderr

timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -s <<'INNER'
set -uo pipefail
"$zonero" -Embedding >/dev/null 2>"$stderr_log" &
pid=$!
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wait_for() {  # wait_for <present|absent> <title> [tenths of a second, 100 by default]
  for _ in $(seq "${3:-100}"); do
    w=$(visible "$2")
    if [ "$1" = present ] && [ -n "$w" ]; then return 0; fi
    if [ "$1" = absent ] && [ -z "$w" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}
# A first start in a fresh home under a sanitizer on a busy machine can take a while.
if ! wait_for present '^Zonero$' 600; then
  state=running
  kill -0 "$pid" 2>/dev/null || state="ended"
  echo "no window (program $state; stderr: $(head -c 2000 "$stderr_log"))" > "$result"
  kill "$pid" 2>/dev/null
  exit
fi
eval "$(xdotool getwindowgeometry --shell "$(visible '^Zonero$')")"
# Without a window manager the keyboard follows the pointer.
xdotool mousemove $((X + 100)) $((Y + 20))
sleep 0.5
xdotool key F1
wait_for present '^Zonero Rules$' || { echo "F1 opened no rules" > "$result"; kill "$pid"; exit; }
xdotool key Escape
wait_for absent '^Zonero Rules$' || { echo "Escape left the rules open" > "$result"; kill "$pid"; exit; }
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "Ctrl+Q did not end the program" > "$result"
  kill -KILL "$pid"
  exit
fi
wait "$pid"
echo "ended $?" > "$result"
INNER

[ "$(cat "$result")" = "ended 0" ] || fail "$(cat "$result")"
conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
grep -q '^Width=' "$conf" || fail "Ctrl+Q stored no window size"
echo "window key checks passed"
