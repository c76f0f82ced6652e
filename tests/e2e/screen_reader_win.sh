#!/usr/bin/env bash
# A whole game won with the keyboard while the board is read only through a private
# accessibility bus: every hint heard, the board deduced from the clues, painted square by
# square, submitted with Tab and Space, and the verdict heard (lib/screen_reader_win.py).
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
lib=$(dirname "$(readlink -f "$0")")/lib
tmp=$(mktemp -d /tmp/zonero-win-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unset NO_AT_BRIDGE
export GDK_BACKEND=x11 LANG=C.UTF-8 LC_ALL= LANGUAGE=
export HOME=$tmp/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export zonero lib tmp

timeout 500 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  "$zonero" -Embedding >/dev/null 2>"$tmp/stderr" &
  pid=$!
  /usr/bin/python3 "$lib/screen_reader_win.py"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit $status' >"$tmp/log" 2>&1 && status=0 || status=$?
grep -v -e "^dbus-daemon\[" -e "^SpiRegistry daemon" "$tmp/log" || true
[ "$status" = 0 ] || fail "the game was not won through the bus"
cat "$tmp/stderr"
echo "a game was won through the accessibility bus"
