#!/usr/bin/env bash
# The game as a screen reader reads it, through a private accessibility bus: the board's
# table and its 64 cells (names, extents), the panel's names, a cursor move's focus events,
# a paint's name change and a hint's announcement, the clue list's rows, a dialog's named
# controls and the high score rows; in English (clues as squares) and in German (as text).
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
lib=$(dirname "$(readlink -f "$0")")/lib
tmp=$(mktemp -d /tmp/zonero-reader-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The reader's bus is what is tested: the toolkit must load its bridge.
unset NO_AT_BRIDGE
export GDK_BACKEND=x11
export zonero lib tmp

for lang in en de; do
  export HOME=$tmp/$lang
  export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  case $lang in
    en) export LANG=C.UTF-8 LC_ALL= LANGUAGE= mode=0 ;;
    de) export LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= mode=1 ;;
  esac
  mkdir -p "$XDG_CONFIG_HOME/Feldane Software"
  printf '[Settings]\nTextMode=%s\n[Names]\n0=Bob\n1=Ann\n[Scores]\n0=12\n1=1\n' "$mode" \
    > "$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
  export lang
  timeout 300 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
    "$zonero" -Embedding >/dev/null 2>"$tmp/stderr-$lang" &
    pid=$!
    /usr/bin/python3 "$lib/screen_reader_checks.py" "$lang"
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit $status' >"$tmp/log-$lang" 2>&1 && status=0 || status=$?
  # The bus daemons talk on stderr as they start; the rest is the checks' and the program's.
  grep -v -e "^dbus-daemon\[" -e "^SpiRegistry daemon" "$tmp/log-$lang" || true
  [ "$status" = 0 ] || fail "the checks in $lang failed"
  # The program's own complaints are faults too.
  cat "$tmp/stderr-$lang"
done
echo "screen reader checks passed"
