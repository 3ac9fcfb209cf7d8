#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, checks that the layers of src/ point down,
# then builds and runs the whole test suite:
# the optimised build with gcc, the same with clang, then the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the web build with emscripten and its tests. Warnings are
# errors in every one of them. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
jobs=$(nproc)
for preset in default clang sanitize; do
  echo "== $preset build"
  scripts/build.sh "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
# The web build's tests compare its runs with the optimised build's program (build/vez).
echo "== web build"
scripts/build.sh web
echo "== web tests"
ctest --preset web -j "$jobs"
