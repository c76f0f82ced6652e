#!/usr/bin/env bash
# --help and --version answer without a display and end with status 0; a failed write
# of the text is a failure; an unknown "--" option is refused with status 2; --help is
# German under a German locale (the game's keys too), from the catalogue beside the
# program, and English under any other; the manual page formats without a warning and
# lists every key of the game's list; the tools' pages format as cleanly and name every
# switch of their usage.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

zonero=$1
src=$2
build=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$(mktemp -d /tmp/zonero-help-XXXXXX)
trap 'rm -rf "$HOME"' EXIT
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE
export LANG=C.UTF-8

for args in "--help" "-h" "a.znr --help" "-Embedding -h"; do
  # shellcheck disable=SC2086
  out=$(timeout 20 "$zonero" $args 2>&1) || fail "'$args' ended with status $?"
  [[ $out == "Usage: zonero "* ]] || fail "'$args' printed: ${out:0:200}"
done
out=$(timeout 20 "$zonero" --version 2>&1) || fail "--version ended with status $?"
[ "$out" = "zonero 1.1.3.0" ] || fail "--version printed '$out'"
# An unknown "--" option: one line naming it on stderr, nothing on stdout, status 2,
# before any window (there is no display here).
status=0
out=$(timeout 20 "$zonero" a.znr --bogus 2>/dev/null) || status=$?
[ "$status" = 2 ] && [ -z "$out" ] || fail "--bogus: status $status, printed '$out'"
err=$(timeout 20 "$zonero" --bogus 2>&1 >/dev/null) || true
[ "$err" = "zonero: unrecognized option '--bogus'; see 'zonero --help'" ] || fail "--bogus said '$err'"
if timeout 20 "$zonero" --help > /dev/full 2>/dev/null; then
  fail "--help into a full device reported success"
fi
# The same words however the lines are broken.
flowing() { tr -s ' \n' '  '; }
# The German text of an English one in po/de.po (only one-line entries are asked for).
german() {
  msgattrib --no-wrap --no-location "$src/po/de.po" |
    awk -v id="$1" '$0 == "msgid \"" id "\"" { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print }'
}

english=$(timeout 20 "$zonero" --help)
for lang in C en_US.UTF-8 xx_YY.UTF-8 fr_FR.UTF-8 de_DE.ISO-8859-1; do
  out=$(LANG=$lang timeout 20 "$zonero" --help) || fail "--help under $lang ended with status $?"
  [ "$out" = "$english" ] || fail "--help under $lang is not the English text: ${out:0:200}"
done
out=$(LANG=de_DE.UTF-8 timeout 20 "$zonero" --version) || fail "German --version failed"
[ "$out" = "zonero 1.1.3.0" ] || fail "German --version printed '$out'"

check_german() {  # <zonero binary> <what>
  local out
  out=$(LANG=de_DE.UTF-8 timeout 20 "$1" --help 2>&1) || fail "German --help ($2) ended with status $?"
  [[ $out == "Aufruf: zonero "* ]] || fail "German --help ($2) printed: ${out:0:200}"
  local text
  text=$(flowing <<<"$out")
  while IFS=$'\t' read -r keys action; do
    [[ -z $keys || $keys == '#'* ]] && continue
    for english_text in "$keys" "$action"; do
      local translated
      translated=$(german "$english_text")
      [ -n "$translated" ] || fail "po/de.po lacks '$english_text'"
      grep -qF -- "$(flowing <<<"$translated")" <<<"$text" || fail "German --help ($2) lacks '$translated'"
    done
  done < "$src/res/game_keys.txt"
  grep -qF -- "$(german 'Keys and mouse buttons:')" <<<"$text" || fail "German --help ($2) lacks its headings"
}
check_german "$zonero" "built"
# Installed: the catalogue under share/locale beside games/.
prefix=$HOME/prefix
mkdir -p "$prefix/games" "$prefix/share/locale/de/LC_MESSAGES"
cp "$zonero" "$prefix/games/zonero"
cp "$build/locale/de/LC_MESSAGES/zonero.mo" "$prefix/share/locale/de/LC_MESSAGES/"
check_german "$prefix/games/zonero" "installed"
rm -rf "$prefix"

# Nothing was stored or registered: no window ever existed.
[ ! -e "$XDG_CONFIG_HOME" ] && [ ! -e "$XDG_DATA_HOME" ] || fail "--help touched the home folder"

# Checks that the built page <man/...> and its gzipped copy agree and that man formats it
# without a warning, then sets `text` to the formatted page. <what> names it in failures.
read_manual_page() {
  local name=$1 what=$2 page=$build/man/$1 warnings
  [ -f "$page" ] && [ -f "$page.gz" ] || fail "$what was not built"
  cmp -s <(gzip -dc "$page.gz") "$page" || fail "$name.gz is not $name"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports on $what: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
}

read_manual_page zonero.6 "the manual page"
grep -q '^ZONERO(6)' <<<"$text" || fail "not a section 6 page"
while IFS=$'\t' read -r keys action; do
  [[ -z $keys || $keys == '#'* ]] && continue
  grep -qF -- "$keys" <<<"$text" || fail "the manual page lacks '$keys'"
  grep -qF -- "$action" <<<"$text" || fail "the manual page lacks '$action'"
done < "$src/res/game_keys.txt"
grep -qF -- "--version" <<<"$text" || fail "the manual page lacks --version"

# The German page: the same checks, its keys in the program's German texts.
read_manual_page de/zonero.6 "the German manual page"
grep -q '^ZONERO(6)[[:space:]]*Spiele' <<<"$text" || fail "not a German section 6 page"
grep -q '^TASTEN UND MAUSTASTEN' <<<"$text" || fail "the German page lacks its keys heading"
while IFS=$'\t' read -r keys action; do
  [[ -z $keys || $keys == '#'* ]] && continue
  for english_text in "$keys" "$action"; do
    translated=$(german "$english_text")
    grep -qF -- "$translated" <<<"$text" || fail "the German manual page lacks '$translated'"
  done
  if grep -qF -- "$action" <<<"$text"; then fail "the German manual page has the English '$action'"; fi
done < "$src/res/game_keys.txt"
grep -qF -- "--version" <<<"$text" || fail "the German manual page lacks --version"

# The tools' pages: each documents every switch its usage names.
for tool in zonero-board zonero-solve; do
  read_manual_page "$tool.6" "the manual page of $tool"
  grep -q "^${tool^^}(6)" <<<"$text" || fail "$tool's page is not a section 6 page"
  usage=$("$build/tools/$tool" 2>&1 >/dev/null) && fail "$tool without arguments succeeded"
  switches=$(grep -oE -- '--[a-z]+' <<<"$usage" | sort -u)
  [ -n "$switches" ] || fail "$tool's usage names no switch"
  for switch in $switches; do
    grep -qF -- "$switch" <<<"$text" || fail "the manual page of $tool lacks $switch"
  done
done

echo "help and manual checks passed"
