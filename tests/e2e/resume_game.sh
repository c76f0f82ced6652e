#!/usr/bin/env bash
# "Resume the unfinished game": with the setting on, a game left through Game > Exit or
# ended by SIGTERM or SIGHUP is kept in $XDG_STATE_HOME/zonero and continues at the next
# start, where one more move is played on it; New Game then takes the kept game away.
# With the setting off nothing is kept.
# Usage: resume_game.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/e2e_start.sh"

# One run of the program: starts it, plays `moves`, ends it `how`.
#   moves: first (a hint and a painted square), more (another painted square),
#          new (New Game), none
#   how:   exit (Game > Exit), TERM, HUP
cat > "$work/run.sh" <<'INNER'
set -euo pipefail
zonero=$1
moves=$2
how=$3
fail() { echo "resume_game ($moves, $how): $*" >&2; exit 1; }

"$zonero" >> "$HOME/zonero.log" 2>&1 &
pid=$!
source "$E2E_MAIN_WINDOW"
wait_for_main_window
sleep 2  # past the splash's own time, so that no press goes to closing it
eval "$(xdotool getwindowgeometry --shell "$window")"
case $moves in
  first)
    xdotool mousemove $((X + 200)) $((Y + 200)) click 1
    sleep 0.3
    xdotool mousemove $((X + 140)) $((Y + 140)) click 3 ;;
  more)
    xdotool mousemove $((X + 60)) $((Y + 60)) click 3 ;;
  new)
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" ctrl+n ;;
  none) ;;
esac
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while being played"
end_program "$how"
INNER

run() {
    bash "$work/run.sh" "$zonero" "$1" "$2" ||
        { cat "$HOME/zonero.log" >&2; exit 1; }
}

fresh_home() {
    export HOME="$work/$1"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p "$XDG_CONFIG_HOME/Feldane Software" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    if [ "$2" = on ]; then
        printf '[Settings]\nResumeGame=1\n' > "$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    fi
}

line() { sed -n "s/^$1 //p" "$2"; }
painted() { line guess "$1" | tr -d '0\n' | wc -c; }

for how in exit TERM HUP; do
    fresh_home "$how" on
    if [ "$how" = HUP ]; then
        unset XDG_STATE_HOME  # the default place: ~/.local/state
    fi
    kept="$HOME/.local/state/zonero/unfinished-game"

    run first "$how"
    [ -f "$kept" ] || fail "($how) no game was kept at $kept"
    [ "$(stat -c %a "$(dirname "$kept")")" = 700 ] || fail "($how) the folder is not private"
    [ "$(stat -c %a "$kept")" = 600 ] || fail "($how) the file is not private"
    # A dealt board keeps its number, so that the continued game knows it too.
    head -n 3 "$kept" | tr '\n' '|' | grep -qEx 'Zonero saved game\|version 2\|board [0-9]+ dealt\|' ||
        { cat "$kept" >&2; fail "($how) the file does not start as a saved game"; }
    [ "$(line clues "$kept")" = 1 ] && [ "$(painted "$kept")" = 1 ] ||
        { cat "$kept" >&2; fail "($how) not the game played: one hint, one painted square"; }
    cp "$kept" "$work/first"

    # The next start continues that game: the second painted square joins the first on
    # the same secret, beside the same clue.
    run more "$how"
    [ -f "$kept" ] || fail "($how) the continued game was not kept"
    [ "$(line secret "$kept")" = "$(line secret "$work/first")" ] ||
        fail "($how) the next start played another secret board"
    [ "$(sed -n '6p' "$kept")" = "$(sed -n '6p' "$work/first")" ] &&
        [ "$(line clues "$kept")" = 1 ] && [ "$(painted "$kept")" = 2 ] ||
        { cat "$work/first" "$kept" >&2; fail "($how) the game did not continue as it was left"; }

    # New Game replaces the kept game, which must not come back.
    run new "$how"
    [ ! -e "$kept" ] || { cat "$kept" >&2; fail "($how) the replaced game is still kept"; }
done

fresh_home off off
run first exit
[ ! -e "$XDG_STATE_HOME/zonero" ] || fail "(off) something was kept with the setting off"

if grep -E '(CRITICAL|WARNING|ERROR) \*\*|\*\*\* BUG \*\*\*|Zonero: ' "$work"/*/zonero.log >&2; then
    fail "the program complained on stderr"
fi
echo "resume_game: kept at Exit, SIGTERM and SIGHUP, continued at the next start, gone after New Game; nothing kept with the setting off"
