#!/usr/bin/env bash
# Builds the project and draws the four screens into docs/ as PNG files, from a scripted run on
# the off-screen display: docs/main-screen.png, docs/result-screen.png, docs/help-screen.png,
# docs/farewell-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default
build/tools/make_screen_pictures docs
