#!/usr/bin/env bash
# Builds the Debian package with CPack from this build and checks it as Debian does:
# lintian reports no error and no warning, and the package holds the program where
# Debian keeps games, with its tools, their manual pages, translations and documents.
# Arguments: the zonero binary, source dir, build dir.
set -euo pipefail

build=$(readlink -f "$3")
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh --with-test-tools)"

tmp=$(mktemp -d /tmp/zonero-package-XXXXXX)
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$tmp"/out/*.deb)
[ -f "$deb" ] || fail "no package was made"

contents=$(dpkg-deb --contents "$deb")
for f in ./usr/games/zonero ./usr/share/man/man6/zonero.6.gz ./usr/share/man/de/man6/zonero.6.gz \
         ./usr/games/zonero-board ./usr/games/zonero-solve \
         ./usr/share/man/man6/zonero-board.6.gz ./usr/share/man/man6/zonero-solve.6.gz \
         ./usr/share/locale/de/LC_MESSAGES/zonero.mo \
         ./usr/share/doc/zonero/changelog.gz ./usr/share/doc/zonero/copyright \
         ./usr/share/applications/net.feldane.Zonero.desktop; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
if grep -q ' ./usr/bin/' <<<"$contents"; then fail "the package puts a program into /usr/bin"; fi

# Lintian tags are lines of "E: ", "W: ", "I: " and so on; its remark on running as root is none.
report=$(lintian --fail-on none --tag-display-limit 0 --display-info "$deb" 2>&1)
if grep -E '^[EW]: ' <<<"$report"; then
  fail "lintian reports errors or warnings"
fi
echo "$report"
echo "package checks passed: $(basename "$deb")"
