#!/usr/bin/env bash
# Installs the Debian packages that building and testing need and that are missing.
# With --program, only those that building the program, its package and its installed files
# need (scripts/start.sh, scripts/make-deb.sh, cmake --install): no browser, no emscripten. With
# --web, those and what building the web page needs (scripts/serve-web.sh), still no browser.
# As root directly, otherwise through sudo.
set -euo pipefail

# The default preset configures the tests too, so the program's build needs GoogleTest; cpack's
# Debian generator runs file(1) on what it packs.
packages=(
  build-essential cmake ninja-build pkg-config file
  libsdl2-dev libfreetype-dev libpng-dev libx11-dev fonts-pc
  googletest libgtest-dev libgmock-dev
)
case "${1:-}" in
  --program) ;;
  --web) packages+=(emscripten node-acorn nodejs python3) ;;
  "")
    packages+=(
      clang libbenchmark-dev
      xvfb xauth xdotool x11-utils x11-apps libxtst-dev openbox
      weston libdecor-0-plugin-1-cairo
      chromium firefox-esr webkit2gtk-driver python3 python3-websocket
      desktop-file-utils appstream man-db groff-base lintian
      emscripten node-acorn nodejs
    )
    if [ "${VEZ_WITH_FUZZ:-0}" = 1 ]; then
      packages+=(libclang-rt-dev)
    fi
    ;;
  *)
    echo "install-deps: unknown argument '$1' (--program and --web are known)" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo for: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
