#!/usr/bin/env bash
# Every language's catalogue translates every text of the current sources, with matching
# format directives and menu accelerators, and the build compiled it where the program
# looks. A text added or changed without its translation fails here.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

src=$2
build=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

pot=$build/po/zonero.pot
[ -s "$pot" ] || fail "the template $pot was not made"
grep -q '^msgid "&New Game\\tCtrl+N"$' "$pot" || fail "the template misses the menu texts"

while read -r lang; do
  [[ -z $lang || $lang == '#'* ]] && continue
  po=$src/po/$lang.po
  msgcmp "$po" "$pot" || fail "$lang.po lacks texts of the sources"
  stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
  [[ $stats != *untranslated* && $stats != *fuzzy* ]] || fail "$lang.po: $stats"
  # The keys of menu items stay as the toolkit reads them.
  if msgattrib --no-wrap "$po" | grep -A1 '^msgid ".*\\t' | grep '^msgstr' | grep -vq '\\tCtrl+'; then
    fail "$lang.po translates a key name"
  fi
  mo=$build/locale/$lang/LC_MESSAGES/zonero.mo
  [ -f "$mo" ] || fail "$mo was not built"
  cmp -s <(msgunfmt "$mo") <(msgfmt -o - "$po" | msgunfmt) || fail "$mo is older than $lang.po"
  # The manual page's catalogue, where there is one, translates every text of its template.
  man_po=$src/po/man/$lang.po
  if [ -f "$man_po" ]; then
    man_pot=$(mktemp -d /tmp/zonero-man-XXXXXX)/zonero.pot
    po4a-updatepo -f man -m "$src/data/zonero.6.in" -M UTF-8 -p "$man_pot" >/dev/null 2>&1 ||
      { rm -rf "${man_pot%/*}"; fail "po4a cannot read the manual page's template"; }
    msgcmp "$man_po" "$man_pot" || { rm -rf "${man_pot%/*}"; fail "man/$lang.po lacks texts of the manual page"; }
    rm -rf "${man_pot%/*}"
    stats=$(msgfmt --check --statistics -o /dev/null "$man_po" 2>&1)
    [[ $stats != *untranslated* && $stats != *fuzzy* ]] || fail "man/$lang.po: $stats"
  fi
done < "$src/po/LINGUAS"

echo "translation catalogue checks passed"
