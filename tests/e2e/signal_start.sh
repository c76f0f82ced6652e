#!/usr/bin/env bash
# A termination request is honoured at any moment of the start: at several moments of a
# start with the splash (before the main window exists, too) the program ends with
# status 0 and stores its settings as Exit does; while the start-up box about a file that
# cannot be opened is up, SIGTERM and SIGHUP end the box and the program with status 0.
# A start with stderr closed reaches its window and ends on SIGTERM.
# Usage: signal_start.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/e2e_start.sh"

# One run, in a fresh home:
#   early DELAY:    SIGTERM DELAY seconds after the program has set up its handlers
#   box SIGNAL:     SIGNAL while the box about a missing file is up
#   no-stderr:      started with stderr closed and a damaged kept game, about which it
#                   writes a line to stderr; SIGTERM once its window shows
cat > "$work/run.sh" <<'INNER'
set -euo pipefail
zonero=$1
what=$2
arg=$3
fail() { echo "signal_start ($what $arg): $*" >&2; exit 1; }
source "$E2E_MAIN_WINDOW"
# A program that fails a check is not left running; one that ended was waited for.
trap 'if [ -n "${pid:-}" ]; then kill -KILL "$pid" 2>/dev/null || true; fi' EXIT

# Whether the program catches SIGTERM yet: bit 15 (mask 0x4000) of its caught signals.
catches_term() {
    local mask
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask & 0x4000) != 0 ))
}

case $what in
  early)
    "$zonero" > "$HOME/zonero.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 2000); do
        catches_term && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended at its start"
        sleep 0.005
    done
    catches_term || fail "the program never caught SIGTERM"
    sleep "$arg"
    end_program TERM
    pid="" ;;
  box)
    "$zonero" "$HOME/missing.znr" > "$HOME/zonero.log" 2>&1 &
    pid=$!
    wait_for_main_window  # the box is captioned "Zonero" too
    sleep 0.5
    end_program "$arg"
    pid="" ;;
  no-stderr)
    mkdir -p "$XDG_CONFIG_HOME/Feldane Software" "$XDG_STATE_HOME/zonero"
    printf '[Settings]\nResumeGame=1\n' > "$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    echo damaged > "$XDG_STATE_HOME/zonero/unfinished-game"
    "$zonero" > "$HOME/zonero.log" 2>&- &
    pid=$!
    wait_for_main_window
    sleep 0.5
    end_program TERM
    pid="" ;;
esac
INNER

cases="early 0
early 0.02
early 0.05
early 0.1
early 0.2
early 0.4
early 1
box TERM
box HUP
no-stderr -"

n=0
while read -r what arg; do
    n=$((n + 1))
    export HOME="$work/$n"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    bash "$work/run.sh" "$zonero" "$what" "$arg" < /dev/null ||
        { cat "$HOME/zonero.log" >&2; exit 1; }
    if grep -E '(CRITICAL|WARNING|ERROR) \*\*|\*\*\* BUG \*\*\*|Sanitizer' "$HOME/zonero.log" >&2; then
        fail "($what $arg) the program complained on stderr"
    fi
    conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    if [ "$what" = early ]; then
        grep -q '^Height=' "$conf" 2>/dev/null ||
            fail "(SIGTERM $arg s into the start) the settings were not stored as on Exit"
    fi
done <<< "$cases"
echo "signal_start: SIGTERM at seven moments of the start, SIGTERM and SIGHUP over the start-up box, and a start with stderr closed all end with status 0"
