#!/usr/bin/env bash
# scripts/serve-web.sh serves the whole site: what it asks the build for writes the service
# worker, which is made last, from every other file of the site, so that the page it serves
# runs offline and installs. cmake, python3 and the package query stand in for the real ones
# and only record what they are asked; the build's own ninja tells what building those targets
# from nothing runs. Usage: serve_web_test.sh BUILD_DIRECTORY (a Ninja build of the web preset)
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package counts as installed.
cat > "$work/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
printf 'install ok installed'
STAND_IN
cat > "$work/bin/cmake" <<'STAND_IN'
#!/bin/sh
echo "$*" >> "$VEZ_RECORD"
STAND_IN
cat > "$work/bin/python3" <<'STAND_IN'
#!/bin/sh
echo "serve $*" >> "$VEZ_RECORD"
STAND_IN
chmod +x "$work/bin"/*

if ! PATH="$work/bin:$PATH" VEZ_RECORD=$work/record "$source_dir/scripts/serve-web.sh" \
    > "$work/said" 2>&1; then
  cat "$work/said"
  echo "FAIL: scripts/serve-web.sh failed"
  exit 1
fi
build_call=$(grep -e '--build' "$work/record" || true)
[ -n "$build_call" ] || { echo "FAIL: scripts/serve-web.sh built nothing: $(cat "$work/record")"; exit 1; }
grep -q '^serve ' "$work/record" || { echo "FAIL: scripts/serve-web.sh served nothing"; exit 1; }

# The targets named after --target, or the whole build where none is.
targets=$(awk '{ for (i = 1; i <= NF; ++i) if ($i == "--target") while (++i <= NF && $i !~ /^-/) print $i }' \
  <<<"$build_call")
commands=$(ninja -C "$build" -t commands ${targets:-all})
if ! grep -q 'ServiceWorker\.cmake' <<<"$commands"; then
  echo "FAIL: scripts/serve-web.sh builds '${targets:-all}' ($build_call), which leaves out the site's service worker"
  exit 1
fi
echo "scripts/serve-web.sh builds the whole site"
