#!/usr/bin/env bash
# Makes the Debian package of the build with cpack and checks it as an archive would: its name,
# its control fields, its run-time dependencies, its files, a stripped program, and lintian.
# Usage: check_package.sh BUILD_DIRECTORY VERSION
set -uo pipefail
build=$1
version=$2

source "$(dirname "$0")/checks.sh"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage" >"$stage/cpack.log" 2>&1; then
  cat "$stage/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
package=$stage/vez_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "FAIL: no $(basename "$package"): $(ls "$stage")" >&2; exit 1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = vez ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = hamradio ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
for name in Maintainer Homepage Description; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done
depends=$(field Depends)
grep -q 'libsdl2-2.0-0 (>= ' <<<"$depends" || fail "Depends does not name SDL2: $depends"
grep -q 'libc6 (>= ' <<<"$depends" || fail "Depends does not name the C library: $depends"
grep -q 'libpng' <<<"$depends" && fail "Depends names libpng, which vez does not use: $depends"
# The window's title bar on a Wayland desktop whose compositor draws no frames.
grep -q 'libdecor-0-plugin-1-cairo | libdecor-0-plugin-1' <<<"$depends" ||
  fail "Depends does not name a libdecor plugin: $depends"

files=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/vez ./usr/share/man/man1/vez.1.gz ./usr/share/doc/vez/copyright \
    ./usr/share/doc/vez/changelog.gz ./usr/share/applications/io.github.vezcalc.vez.desktop \
    ./usr/share/metainfo/io.github.vezcalc.vez.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/io.github.vezcalc.vez.png; do
  grep -qxF "$file" <<<"$files" || fail "the package has no $file"
done
dpkg-deb -x "$package" "$stage/root"
sections=$(readelf -S "$stage/root/usr/bin/vez")
grep -Eq '\.symtab|\.debug_' <<<"$sections" && fail "/usr/bin/vez is not stripped"
grep -Eq '\.comment' <<<"$sections" && fail "/usr/bin/vez keeps the compilers' notes (.comment)"

if ! lintian --fail-on error,warning "$package" >"$stage/lintian.log" 2>&1; then
  fail "lintian: $(grep -v 'running with root privileges' "$stage/lintian.log")"
fi

end_checks "$(basename "$package") is ready: $depends"
