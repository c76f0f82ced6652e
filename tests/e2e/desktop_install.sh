#!/usr/bin/env bash
# Installs Zonero into a temporary prefix and checks its place on the desktop: the
# installed files validate, the tools beside the game run, *.znr in any letter case is application/x-zonero, and the
# desktop entry starts the installed program with the file it is given.
# Arguments: the zonero binary (unused: the installed copy is tested), source dir, build dir.
set -euo pipefail

build=$3
tmp=$(mktemp -d /tmp/zonero-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for f in games/zonero games/zonero-board games/zonero-solve \
         share/man/man6/zonero.6.gz share/man/man6/zonero-board.6.gz \
         share/man/man6/zonero-solve.6.gz \
         share/locale/de/LC_MESSAGES/zonero.mo \
         share/doc/zonero/changelog.gz share/doc/zonero/copyright \
         share/applications/net.feldane.Zonero.desktop \
         share/mime/packages/net.feldane.Zonero.xml \
         share/metainfo/net.feldane.Zonero.metainfo.xml \
         share/icons/hicolor/scalable/apps/net.feldane.Zonero.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-zonero.svg; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# The installed tools run, and tell the board of a number as the game deals it.
for tool in zonero-board zonero-solve; do
  [ -x "$prefix/games/$tool" ] || fail "$tool is installed but cannot run"
done
[ "$("$prefix/games/zonero-board" 7)" = "$("$build/tools/zonero-board" 7)" ] ||
  fail "the installed zonero-board prints another board"
"$prefix/games/zonero-solve" 7 all >/dev/null || fail "the installed zonero-solve fails"
for n in 16 24 32 48 64 128 256; do
  for f in apps/net.feldane.Zonero.png mimetypes/application-x-zonero.png; do
    png=$share/icons/hicolor/${n}x${n}/$f
    [ -f "$png" ] || fail "not installed: $png"
    [ "$(identify -format '%wx%h' "$png")" = "${n}x${n}" ] || fail "wrong size: $png"
  done
done

desktop-file-validate "$share/applications/net.feldane.Zonero.desktop" ||
  fail "desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/net.feldane.Zonero.metainfo.xml" >/dev/null ||
  fail "metainfo does not validate"
# Both speak German too, merged from po/de.po.
for key in GenericName Comment Keywords; do
  grep -q "^$key\[de\]=." "$share/applications/net.feldane.Zonero.desktop" ||
    fail "the desktop entry has no German $key"
done
grep -q '<summary xml:lang="de">Finden Sie' "$share/metainfo/net.feldane.Zonero.metainfo.xml" ||
  fail "the metainfo has no German summary"
[ "$(grep -c 'xml:lang="de"' "$share/metainfo/net.feldane.Zonero.metainfo.xml")" -ge 5 ] ||
  fail "the metainfo's description is not German"

# A desktop that reads only the prefix and the system.
export HOME=$tmp/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export XDG_DATA_DIRS=$share:/usr/share
unset XDG_CURRENT_DESKTOP
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

docs=$tmp/docs
mkdir -p "$docs"
for name in game.ZNR game.znr Game.Znr; do
  # Zonero's own files are empty; GLib calls every empty file text/plain whatever its
  # name, so GIO is asked about a file with contents, the name-based tools about both.
  : > "$docs/empty-$name"
  echo Zonero > "$docs/full-$name"
  type=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$docs/full-$name")
  [ "$type" = application/x-zonero ] || fail "GIO: $name is '$type'"
  if command -v mimetype >/dev/null; then
    for f in "$docs/empty-$name" "$docs/full-$name"; do
      type=$(xdg-mime query filetype "$f")
      [ "$type" = application/x-zonero ] || fail "xdg-mime: $f is '$type'"
    done
  fi
done
[ "$(xdg-mime query default application/x-zonero)" = net.feldane.Zonero.desktop ] ||
  fail "net.feldane.Zonero.desktop is not the default for application/x-zonero"

# The desktop entry, as the desktop's own parser reads it, starts the installed program
# with the document; the program's command line shows it.
export PATH=$prefix/games:$PATH
export document="$docs/empty-game.ZNR" entry="$share/applications/net.feldane.Zonero.desktop"
export program="$prefix/games/zonero" record=$tmp/cmdline
timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash -s <<'INNER'
set -euo pipefail
gio launch "$entry" "$document"
pid=""
for _ in $(seq 100); do
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/exe" 2>/dev/null)" = "$program" ]; then pid=${p#/proc/}; fi
  done
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "FAIL: the program did not start" >&2; exit 1; }
sleep 1
tr '\0' '\n' < "/proc/$pid/cmdline" > "$record"
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
INNER
expected=$(printf '%s\n%s' zonero "$document")
[ "$(cat "$record")" = "$expected" ] || fail "started as '$(cat "$record")', not '$expected'"

echo "desktop install checks passed"
