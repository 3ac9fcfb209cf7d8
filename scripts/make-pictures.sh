#!/usr/bin/env bash
# Builds the picture tool and draws the four screens into docs/ as 640 x 480 PNG files, at the
# 4:3 shape the window shows, from a scripted run on the off-screen display: docs/main-screen.png,
# docs/result-screen.png, docs/help-screen.png, docs/farewell-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default --target make_screen_pictures
build/tools/make_screen_pictures docs
