#!/usr/bin/env bash
# SIGTERM, SIGHUP (a logout) and SIGINT (Ctrl+C) end the real program the way Game > Exit
# does: it exits with status 0 and stores the same settings, the resized window's size included.
# Usage: signal_close.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/e2e_start.sh"

cat > "$work/session.sh" <<'INNER'
set -euo pipefail
zonero=$1
how=$2
fail() { echo "signal_close ($how): $*" >&2; exit 1; }

"$zonero" > "$HOME/zonero.log" 2>&1 &
pid=$!
source "$E2E_MAIN_WINDOW"
wait_for_main_window
sleep 1
xdotool windowsize --sync "$window" 700 500
sleep 0.5
if [ "$how" = exit ]; then
    xdotool mousemove 100 100 click 1
    sleep 0.3
fi
end_program "$how"
INNER

for how in exit TERM HUP INT; do
    export HOME="$work/$how"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    bash "$work/session.sh" "$zonero" "$how" ||
        { cat "$HOME/zonero.log" >&2; exit 1; }
    conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    [ -f "$conf" ] || { echo "signal_close ($how): no settings were stored" >&2; exit 1; }
    # The width follows the board's width rule; the height is taken as it is.
    grep -qx "Height=500" "$conf" ||
        { echo "signal_close ($how): the window's size was not stored:" >&2; cat "$conf" >&2; exit 1; }
done
for how in TERM HUP INT; do
    diff "$work/exit/.config/Feldane Software/Zonero.conf" \
        "$work/$how/.config/Feldane Software/Zonero.conf" ||
        { echo "signal_close: SIG$how stored other settings than Exit" >&2; exit 1; }
done
echo "signal_close: SIGTERM, SIGHUP and SIGINT store the settings as Exit does"
