#!/usr/bin/env bash
# The command-line tools fail when their output cannot be written, and a survey ended
# by Ctrl+C still prints what it found for the seeds it finished.
# Usage: tool_output.sh <zonero binary> <source dir> <build dir>
set -euo pipefail

tools=$3/tools
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "tool_output: $*" >&2; exit 1; }

check_full() {
    local status=0
    "$@" > /dev/full 2> "$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$* > /dev/full exited with $status"
    grep -q "cannot write" "$work/err" || fail "$* > /dev/full said nothing on stderr"
    "$@" > /dev/null || fail "$* > /dev/null failed"
}

check_full "$tools/zonero-board" 1 2
check_full "$tools/zonero-solve" 1 AB12
check_full "$tools/zonero-solve" --par 5
check_full "$tools/zonero-solve" --survey 1

# Job control, so that the survey in the background does not ignore SIGINT.
set -m
"$tools/zonero-solve" --survey 1000000 > "$work/survey" 2> "$work/survey.err" &
pid=$!
sleep 3
kill -INT "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 130 ] || fail "the interrupted survey exited with $status"
grep -q "^seeds 1 to [0-9]" "$work/survey" || fail "the interrupted survey printed no survey"
grep -q "^all 49 clues fix the board" "$work/survey" || fail "no tally after the interrupt"
