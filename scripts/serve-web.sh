#!/usr/bin/env bash
# Installs what the web build needs, builds the web page and serves build-web/site/ on 127.0.0.1
# (port 8000, or the one given) until interrupted; the URL to open is printed. Any static web
# host can serve the same folder.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/install-deps.sh --web
# The whole site: its service worker is made last, from all its other files.
scripts/build.sh web --target site_service_worker
exec python3 tools/web/serve_site.py build-web/site --port "$port"
