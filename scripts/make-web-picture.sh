#!/usr/bin/env bash
# Draws docs/web-page.png, the README's picture of the web page: headless Chromium with the
# result screen for 15300. Builds the web preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
/usr/bin/python3 tests/web/web_picture.py build-web/site docs/web-page.png
