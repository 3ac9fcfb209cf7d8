#!/usr/bin/env bash
# Builds the Debian package as a maintainer does: an optimised build in build-deb/ with Debian's
# hardening flags, the program alone, then cpack. Prints the package's path:
# build-deb/vez_<version>_<arch>.deb. `sudo apt-get install ./build-deb/vez_*.deb` installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
CFLAGS="$CFLAGS $CPPFLAGS"
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DVEZ_TESTS=OFF -DVEZ_BENCH=OFF \
  >/dev/null
cmake --build build-deb
rm -f build-deb/vez_*.deb
(cd build-deb && cpack -G DEB >/dev/null 2>&1)
ls build-deb/vez_*.deb
