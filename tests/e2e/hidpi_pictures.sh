#!/usr/bin/env bash
# At a display scale of 2 the splash and the About box show their whole pictures at their
# logical size: the splash a window of 2 x 250 by 2 x 220 device pixels, the About box's
# first credit 2 x 137 by 2 x 185 at twice its place, each the picture scaled by 2.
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

timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash -s <<'INNER'
"$zonero" >/dev/null 2>&1 &
pid=$!
: > "$tmp/geometry"
# Up to 30 s: a first start under a sanitizer on a busy machine can take a while.
for _ in $(seq 600); do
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
# The About box, once the splash has gone; without a window manager the keyboard follows
# the pointer.
sleep 2
main=$(xdotool search --onlyvisible --name '^Zonero$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 100)) $((Y + 20))
sleep 0.3
xdotool key alt+h
sleep 0.5
xdotool key a
for _ in $(seq 50); do
  about=$(xdotool search --onlyvisible --name '^About Zonero$' 2>/dev/null | head -n 1)
  [ -n "$about" ] && break
  sleep 0.1
done
if [ -n "$about" ]; then
  sleep 1
  xdotool getwindowgeometry --shell "$about" > "$tmp/about_geometry"
  import -window root "$tmp/about.png"
fi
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

[ -s "$tmp/about_geometry" ] || fail "the About box did not open"
eval "$(cat "$tmp/about_geometry")"
convert "$tmp/about.png" -crop "274x370+$((X + 20))+$((Y + 20))" +repage "$tmp/credit.png"
convert "$src/res/art/credit_141.bmp" -filter point -resize 200% "$tmp/credit_expected.png"
credit=$(compare -metric RMSE "$tmp/credit.png" "$tmp/credit_expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
awk -v e="$credit" 'BEGIN { exit !(e < 0.08) }' ||
  fail "the About box does not show its picture scaled by 2 (RMSE $credit)"
echo "hidpi picture checks passed (splash RMSE $error, credit RMSE $credit)"
