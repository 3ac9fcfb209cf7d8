#!/usr/bin/env bash
# scripts/install-deps.sh on a machine that has none of its packages, with apt-get, dpkg-query
# and sudo replaced by stand-ins that only record what would be installed: --program asks for
# every package that configuring and building the program and its Debian package need (each one
# that cmake/ names when it is missing, and file) and for no browser or web compiler; without
# it, for those as well.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
exit 1
STAND_IN
cat > "$work/bin/apt-get" <<'STAND_IN'
#!/bin/sh
[ "$1" = install ] && for word in "$@"; do echo "$word"; done >> "$VEZ_APT_RECORD"
exit 0
STAND_IN
cat > "$work/bin/sudo" <<'STAND_IN'
#!/bin/sh
exec "$@"
STAND_IN
chmod +x "$work/bin"/*

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# What `install-deps.sh ARGS` would install, one package a line.
installed_by() {
  local record=$work/record-$#
  rm -f "$record"
  PATH="$work/bin:$PATH" VEZ_APT_RECORD=$record "$source_dir/scripts/install-deps.sh" "$@" \
    > /dev/null
  grep -v '^-' "$record" | grep -vx install || true
}

# The packages that configuring the desktop build asks for by name when they are missing.
needed=$(grep -ho 'install the Debian package [a-z0-9][a-z0-9.+-]*\|vez_require([A-Z][A-Za-z0-9_]* [a-z0-9.+-]*' \
  "$source_dir/cmake/Dependencies.cmake" | awk '{print $NF}' | sort -u)
[ -n "$needed" ] || fail "no package named in cmake/Dependencies.cmake"
# scripts/make-deb.sh: cpack's Debian generator stops without file(1), which a minimal Debian
# lacks.
needed="$needed file"

program=$(installed_by --program)
web=$(installed_by --web)
everything=$(installed_by)
for package in $needed; do
  grep -qx "$package" <<< "$program" || fail "--program does not install $package"
done
for package in chromium firefox-esr webkit2gtk-driver emscripten lintian xvfb; do
  grep -qx "$package" <<< "$program" && fail "--program installs $package"
  grep -qx "$package" <<< "$everything" || fail "install-deps.sh does not install $package"
done
# The web build: emscripten, which finds acorn only through node, and the host's own build of
# the program for the font table (the same packages as --program); its tests' Python at
# configuring; the browser only for running the tests.
for package in $program emscripten node-acorn nodejs python3; do
  grep -qx "$package" <<< "$web" || fail "--web does not install $package"
done
for package in chromium firefox-esr webkit2gtk-driver lintian xvfb; do
  grep -qx "$package" <<< "$web" && fail "--web installs $package"
done
for package in $program $web; do
  grep -qx "$package" <<< "$everything" || fail "$package is not in the whole set"
done
if PATH="$work/bin:$PATH" "$source_dir/scripts/install-deps.sh" --browser > /dev/null 2>&1; then
  fail "an unknown argument is taken"
fi

[ "$failures" -eq 0 ] && echo "install-deps: --program, --web and the whole set as they should be"
exit "$failures"
