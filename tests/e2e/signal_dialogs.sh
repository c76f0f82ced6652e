#!/usr/bin/env bash
# A termination signal that comes while a dialog or a box is up (the Open and Save As
# dialogs, the "Good Job!" dialog, the "Good Job" box) ends it first, then closes the
# program as Game > Exit does: status 0, the settings and the unfinished game kept,
# nothing touched after it was freed.
# Usage: signal_dialogs.sh <zonero binary> [source dir] [build dir]
set -euo pipefail

. "$(dirname "$(realpath "$0")")/lib/e2e_start.sh"

# A kept game on a board of four quarters, one colour each: "solved" is its secret.
secret=5a6917429d8e6f1b6b7d80b625535e09
solved=1111333311113333111133331111333322224444222244442222444422224444
half_painted=1111333311113333111133331111333300000000000000000000000000000000
saved_game() { printf 'Zonero saved game\nversion 1\nsecret %s\nguess %s\nclues 0\n' "$secret" "$1"; }

# One run: opens the dialog `what` names and sends signal `how` while it is up.
cat > "$work/run.sh" <<'INNER'
set -euo pipefail
zonero=$1
what=$2
how=$3
fail() { echo "signal_dialogs ($what, SIG$how): $*" >&2; exit 1; }

"$zonero" > "$HOME/zonero.log" 2>&1 &
pid=$!
# A program that fails a check is not left running; one that ended was waited for.
trap 'if [ -n "${pid:-}" ]; then kill -KILL "$pid" 2>/dev/null || true; fi' EXIT
source "$E2E_MAIN_WINDOW"
wait_for_main_window
sleep 2  # past the splash's own time, so that no key goes to closing it
xdotool windowfocus --sync "$window"
case $what in
  open) xdotool key --window "$window" ctrl+o; title='^Open$' ;;
  save) xdotool key --window "$window" ctrl+s; title='^Save As$' ;;
  # Tab goes from the board to "Submit Guess", which the space bar presses.
  good-job-dialog) xdotool key --window "$window" Tab space; title='^Good Job!$' ;;
  good-job-box) xdotool key --window "$window" Tab space; title='^Good Job$' ;;
esac
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$title" > /dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before the dialog showed"
    sleep 0.1
done
xdotool search --onlyvisible --name "$title" > /dev/null 2>&1 || fail "no window $title showed"
sleep 0.5
end_program "$how"
pid=""
INNER

cases="open INT
save TERM
good-job-dialog HUP
good-job-box TERM"

while read -r what how; do
    export HOME="$work/$what"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    conf="$XDG_CONFIG_HOME/Feldane Software/Zonero.conf"
    kept="$XDG_STATE_HOME/zonero/unfinished-game"
    mkdir -p "$(dirname "$conf")" "$(dirname "$kept")" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    chmod 700 "$(dirname "$kept")"
    printf '[Settings]\nResumeGame=1\n' > "$conf"
    case $what in
      open|save) saved_game "$half_painted" > "$kept" ;;
      good-job-dialog) saved_game "$solved" > "$kept" ;;
      # A last row that 0 hints does not beat: the box instead of the dialog.
      good-job-box) saved_game "$solved" > "$kept"; printf '[Scores]\n9=0\n' >> "$conf" ;;
    esac
    cp "$kept" "$work/$what.game"

    bash "$work/run.sh" "$zonero" "$what" "$how" < /dev/null || { cat "$HOME/zonero.log" >&2; exit 1; }
    if grep -E '(CRITICAL|WARNING|ERROR) \*\*|\*\*\* BUG \*\*\*|Sanitizer|Zonero: ' "$HOME/zonero.log" >&2; then
        fail "($what, SIG$how) the program complained on stderr"
    fi
    grep -q '^Height=' "$conf" || { cat "$conf" >&2; fail "($what, SIG$how) the settings were not stored"; }
    case $what in
      open|save)
        cmp -s "$kept" "$work/$what.game" ||
            { cat "$kept" >&2; fail "($what, SIG$how) the unfinished game was not kept as it was"; } ;;
      good-job-dialog)
        # Ended as Escape ends it: the game is entered under the name offered.
        grep -q '^LastUser=Anonymous$' "$conf" && grep -q '^0=0$' "$conf" ||
            { cat "$conf" >&2; fail "($what, SIG$how) the game was not entered"; }
        [ ! -e "$kept" ] || fail "($what, SIG$how) the submitted game is still kept" ;;
      good-job-box)
        [ ! -e "$kept" ] || fail "($what, SIG$how) the submitted game is still kept" ;;
    esac
done <<< "$cases"
echo "signal_dialogs: SIGINT, SIGTERM and SIGHUP end the Open and Save As dialogs and the Good Job dialog and box, then close as Exit does"
