#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, as a packager does, and checks the installed tree:
# every file in its place, the desktop entry and the metainfo valid, the man page rendering
# without warnings, and the installed program answering and running.
# Usage: check_installed_tree.sh BUILD_DIRECTORY VERSION
set -uo pipefail
build=$1
version=$2
id=io.github.vezcalc.vez

source "$(dirname "$0")/checks.sh"
# Runs a command that must succeed and say nothing on standard error.
quiet() {
  local said
  said=$("$@" 2>"$stage/errors") || { fail "$* failed: $said $(cat "$stage/errors")"; return; }
  [ ! -s "$stage/errors" ] || fail "$* warned: $(cat "$stage/errors")"
}

if ! DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
  cat "$stage/install.log" >&2
  fail "cmake --install into DESTDIR"
fi
root=$stage/root/usr

for file in bin/vez share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man1/vez.1 share/doc/vez/README.md share/doc/vez/LICENSE share/doc/vez/copyright; do
  [ -f "$root/$file" ] || fail "/usr/$file is not installed"
done
[ -x "$root/bin/vez" ] || fail "/usr/bin/vez is not executable"
for size in 16 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x$size/apps/$id.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}x$size icon"
  # A PNG file's width and height are the big-endian words at bytes 16 and 20.
  elif [ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" != " 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ]; then
    fail "the ${size}x$size icon is not a ${size}x$size PNG image"
  fi
done
stray=$(find "$stage/root" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || fail "installed outside the prefix: $stray"

# Another prefix moves every file with it.
if DESTDIR="$stage/elsewhere" cmake --install "$build" --prefix /opt/vez >/dev/null 2>&1; then
  outside=$(cd "$stage/elsewhere" && find . -type f ! -path './opt/vez/*')
  [ -z "$outside" ] || fail "with the prefix /opt/vez, installed outside it: $outside"
  for file in bin/vez share/man/man1/vez.1 share/doc/vez/copyright; do
    [ -f "$stage/elsewhere/opt/vez/$file" ] || fail "with the prefix /opt/vez, no $file"
  done
else
  fail "cmake --install with the prefix /opt/vez"
fi

desktop=$root/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  quiet desktop-file-validate "$desktop"
  for line in 'Type=Application' 'Exec=vez --window' 'Icon=io.github.vezcalc.vez' \
      'Terminal=false' 'Categories=Utility;HamRadio;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry has no line $line"
  done
  for key in Name Comment Keywords; do
    grep -q "^$key=." "$desktop" || fail "the desktop entry has no $key"
  done
fi

metainfo=$root/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  quiet appstreamcli validate --no-net --pedantic "$metainfo"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo is not for $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
    fail "the metainfo has no release $version with a date"
  grep -Eq '<image[^>]*>https://[^<]+\.png</image>' "$metainfo" ||
    fail "the metainfo has no screenshot"
  tr -d ' \n' < "$metainfo" | grep -q '<recommends><control>keyboard</control></recommends>' ||
    fail "the metainfo does not tell that the program is used with a keyboard"
fi

page=$root/share/man/man1/vez.1
if [ -f "$page" ]; then
  quiet env MANWIDTH=80 man --warnings -l "$page"
  quiet groff -man -ww -z "$page"
  rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'THE LINE EDITOR' 'REDIRECTED INPUT' \
      'EXIT STATUS' FILES 'SEE ALSO'; do
    grep -qx "$section" <<<"$rendered" || fail "the man page has no section $section"
  done
  for text in --help --version --window "vez $version" "tr '\\n' '\\r' < frequencies.txt | vez" \
      'CC BY-SA 4.0'; do
    grep -qF -- "$text" <<<"$rendered" || fail "the man page does not mention $text"
  done
fi

program=$root/bin/vez
if [ -x "$program" ]; then
  answer=$("$program" --version 2>&1) || fail "vez --version exits with status $?"
  [ "$(head -n 1 <<<"$answer")" = "vez $version" ] ||
    fail "vez --version answers '$(head -n 1 <<<"$answer")', not 'vez $version'"
  transcript=$(printf '15300\r \rq\r \r' | "$program" 2>&1) || fail "a piped run exits with status $?"
  grep -qF '30.58824 feet in length.' <<<"$transcript" ||
    fail "a piped run does not size the wire: $transcript"
  dynamic=$(readelf -d "$program")
  grep -Eq 'RPATH|RUNPATH' <<<"$dynamic" && fail "/usr/bin/vez has a run path"
  grep -q 'libpng' <<<"$dynamic" && fail "/usr/bin/vez links libpng, which only the tools need"
fi

end_checks "the installed tree holds everything"
