#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, then builds and runs the whole test suite:
# the optimised build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in default sanitize; do
  echo "== $preset build"
  scripts/build.sh "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
