#!/usr/bin/env bash
# Starts the built program as a user would and checks its place on the desktop: the first
# start registers it for *.znr per user and leaves every file of the templates folder (the
# user's Documents here) as it was, a second start changes nothing, a file that cannot be
# opened ends the start after a message with status 1, and "-p" ends without a window,
# with status 0 when its file opens and 1 when it does not.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$(readlink -f "$1")
tmp=$(mktemp -d /tmp/zonero-start-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$tmp/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export XDG_DATA_DIRS=/usr/local/share:/usr/share
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$HOME/Documents"
echo 'XDG_TEMPLATES_DIR="$HOME/Documents"' > "$XDG_CONFIG_HOME/user-dirs.dirs"
: > "$HOME/Documents/New Zonero Document.ZNR"
echo "my game" > "$HOME/Documents/my-game.znr"
echo keep > "$HOME/Documents/Letter.txt"
documents_before=$(cd "$HOME/Documents" && sha256sum -- *)

# What the program writes on stderr in all of its starts: a toolkit complaint is a fault.
export STDERR_LOG=$tmp/stderr.log
: > "$STDERR_LOG"

# run_program <seconds> <args>...: runs the program under Xvfb; after <seconds> a program
# still running is asked to end ("asked to end"). Prints its exit status.
run_program() {
  local seconds=$1
  shift
  timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash -s "$seconds" "$zonero" "$@" <<'INNER'
seconds=$1; shift
"$@" >/dev/null 2>>"$STDERR_LOG" &
pid=$!
for _ in $(seq $((seconds * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  # A message box waits for its button; Return presses it.
  if [ -n "${PRESS_RETURN:-}" ]; then
    for wid in $(xdotool search --onlyvisible --name '^Zonero$'); do
      echo "message shown"
      xdotool windowfocus --sync "$wid" key Return
    done
    for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  kill -0 "$pid" 2>/dev/null && { echo "asked to end"; kill -TERM "$pid"; }
fi
wait "$pid"
echo "status $?"
INNER
}

entry=$XDG_DATA_HOME/applications/net.feldane.Zonero.desktop
run_program 4 >/dev/null
[ -f "$entry" ] || fail "no desktop entry written"
grep -qxF "Exec=\"$zonero\" %f" "$entry" || fail "Exec line: $(grep ^Exec= "$entry")"
desktop-file-validate "$entry" || fail "the written desktop entry does not validate"
grep -q 'application/x-zonero:\*\.znr' "$XDG_DATA_HOME/mime/globs2" ||
  fail "update-mime-database did not run on the user's MIME folder"
grep -q 'application/x-zonero=net.feldane.Zonero.desktop' \
  "$XDG_DATA_HOME/applications/mimeinfo.cache" || fail "update-desktop-database did not run"
[ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/net.feldane.Zonero.png" ] || fail "no icon"
[ "$(cd "$HOME/Documents" && sha256sum -- *)" = "$documents_before" ] ||
  fail "the start changed the user's files in the templates folder: $(ls -A "$HOME/Documents")"

# A second start finds everything current: nothing is rewritten.
before=$(find "$XDG_DATA_HOME" -type f -printf '%p %T@\n' | sort)
run_program 4 >/dev/null
after=$(find "$XDG_DATA_HOME" -type f -printf '%p %T@\n' | sort)
[ "$before" = "$after" ] || fail "a second start rewrote files: $(diff <(echo "$before") <(echo "$after"))"

# A file that cannot be opened: a message, then the start ends.
output=$(PRESS_RETURN=1 run_program 4 "$tmp/missing.znr")
grep -qx "message shown" <<<"$output" || fail "no message for a file that cannot be opened"
status=$(tail -1 <<<"$output")
[ "$status" = "status 1" ] || fail "a failed open ended with $status, not status 1"

# "/p" with a file that cannot be opened: the message, then status 1.
output=$(PRESS_RETURN=1 run_program 4 /p "$tmp/missing.znr")
grep -qx "message shown" <<<"$output" || fail "no message for /p with a file that cannot be opened"
status=$(tail -1 <<<"$output")
[ "$status" = "status 1" ] || fail "/p with a failed open ended with $status, not status 1"

# "-p" with a file that opens: no window, the program ends by itself.
: > "$tmp/game.ZNR"
for switch in -p /p; do
  status=$(run_program 10 "$switch" "$tmp/game.ZNR")
  [ "$status" = "status 0" ] || fail "$switch with a file that opens ended with $status, not status 0"
done

# A document on the command line opens in a running game, as with no file.
output=$(run_program 4 "$tmp/game.ZNR")
grep -qx "asked to end" <<<"$output" || fail "the program with a document did not keep running"
[ "$(tail -1 <<<"$output")" = "status 0" ] || fail "SIGTERM did not end the program normally"

echo "desktop start checks passed"
