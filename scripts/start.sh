#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh default
exec build/vez
