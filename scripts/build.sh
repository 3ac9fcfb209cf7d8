#!/usr/bin/env bash
# Configures and builds one preset (default: the optimised build in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
