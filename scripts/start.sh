#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds the program alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --program
scripts/build.sh default --target vez
exec build/vez
