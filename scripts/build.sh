#!/usr/bin/env bash
# Configures and builds one preset (default: the optimised build in build/); any further
# arguments go to the build, for example `--target vez` to build the program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
