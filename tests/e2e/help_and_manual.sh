#!/usr/bin/env bash
# --help and --version answer without a display and end with status 0; a failed write
# of the text is a failure; the manual page formats without a warning and lists every
# key of the game's list.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$1
src=$2
build=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$(mktemp -d /tmp/zonero-help-XXXXXX)
trap 'rm -rf "$HOME"' EXIT
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
unset DISPLAY WAYLAND_DISPLAY

for args in "--help" "-h" "a.znr --help" "-Embedding -h"; do
  # shellcheck disable=SC2086
  out=$(timeout 20 "$zonero" $args 2>&1) || fail "'$args' ended with status $?"
  [[ $out == "Usage: zonero "* ]] || fail "'$args' printed: ${out:0:200}"
done
out=$(timeout 20 "$zonero" --version 2>&1) || fail "--version ended with status $?"
[ "$out" = "zonero 1.1.3.0" ] || fail "--version printed '$out'"
if timeout 20 "$zonero" --help > /dev/full 2>/dev/null; then
  fail "--help into a full device reported success"
fi
# Nothing was stored or registered: no window ever existed.
[ ! -e "$XDG_CONFIG_HOME" ] && [ ! -e "$XDG_DATA_HOME" ] || fail "--help touched the home folder"

page=$build/man/zonero.6
[ -f "$page" ] && [ -f "$page.gz" ] || fail "the manual page was not built"
cmp -s <(gzip -dc "$page.gz") "$page" || fail "zonero.6.gz is not zonero.6"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man reports: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
grep -q '^ZONERO(6)' <<<"$text" || fail "not a section 6 page"
while IFS=$'\t' read -r keys action; do
  [[ -z $keys || $keys == '#'* ]] && continue
  grep -qF -- "$keys" <<<"$text" || fail "the manual page lacks '$keys'"
  grep -qF -- "$action" <<<"$text" || fail "the manual page lacks '$action'"
done < "$src/res/game_keys.txt"
grep -qF -- "--version" <<<"$text" || fail "the manual page lacks --version"

echo "help and manual checks passed"
