#!/usr/bin/env bash
# At a display scale of 2 the splash shows its whole picture at its logical size: a window
# of 2 x 250 by 2 x 220 device pixels whose contents are the picture scaled by 2.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
src=$(readlink -f "$2")
tmp=$(mktemp -d /tmp/zonero-hidpi-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
export zonero tmp GDK_SCALE=2

timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24" bash -s <<'INNER'
"$zonero" >/dev/null 2>&1 &
pid=$!
: > "$tmp/geometry"
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --classname zonero 2>/dev/null); do
    if xdotool getwindowname "$w" 2>/dev/null | grep -q '^$'; then
      geometry=$(xdotool getwindowgeometry --shell "$w")
      # Mapped at its natural size first, then given the picture's.
      grep -q '^WIDTH=[0-9][0-9]' <<<"$geometry" && echo "$geometry" > "$tmp/geometry"
    fi
  done
  [ -s "$tmp/geometry" ] && break
  sleep 0.05
done
sleep 0.3
import -window root "$tmp/screen.png"
kill -TERM "$pid"; wait "$pid" 2>/dev/null
true
INNER

[ -s "$tmp/geometry" ] || fail "no splash window was seen"
eval "$(cat "$tmp/geometry")"
[ "$WIDTH x $HEIGHT" = "500 x 440" ] || fail "the splash is $WIDTH x $HEIGHT device pixels"
convert "$tmp/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$tmp/shown.png"
convert "$src/res/art/splash_104.bmp" -filter point -resize 200% "$tmp/expected.png"
error=$(compare -metric RMSE "$tmp/shown.png" "$tmp/expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
awk -v e="$error" 'BEGIN { exit !(e < 0.08) }' || fail "the splash does not show its picture scaled by 2 (RMSE $error)"
echo "hidpi splash checks passed (RMSE $error)"
