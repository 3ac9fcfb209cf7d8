#!/usr/bin/env bash
# Draws the README's pictures of the web page with the result screen for 15300: in headless
# Chromium docs/web-page.png in a wide window and docs/web-page-phone.png on a phone held
# upright, and docs/web-page-webkit.png in WebKit's MiniBrowser, in the wide window.
# Builds the web preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
/usr/bin/python3 tests/web/web_picture.py build-web/site docs/web-page.png
/usr/bin/python3 tests/web/web_picture.py --phone build-web/site docs/web-page-phone.png
/usr/bin/python3 tests/web/web_picture.py --engine webkit build-web/site docs/web-page-webkit.png
