#!/usr/bin/env bash
# Draws the README's pictures of the web page, in headless Chromium with the result screen for
# 15300: docs/web-page.png in a wide window, docs/web-page-phone.png on a phone held upright.
# Builds the web preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
/usr/bin/python3 tests/web/web_picture.py build-web/site docs/web-page.png
/usr/bin/python3 tests/web/web_picture.py --phone build-web/site docs/web-page-phone.png
