#!/usr/bin/env bash
# scripts/check-layers.sh over small made-up source trees: each case is one file with one
# include, and the check must pass or fail on it as the layers say, naming the include it
# refuses. The real tree is checked on its own (LayersPointDown).
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect_check OUTCOME FILE INCLUDE: a tree holding FILE, which includes INCLUDE (made too).
expect_check() {
  local outcome=$1 file=$2 include=$3 tree status=0 said
  tree=$(mktemp -d "$work/src.XXXX")
  mkdir -p "$tree/$(dirname "$file")" "$tree/$(dirname "$include")"
  printf '#pragma once\n' > "$tree/$include"
  printf '#include "%s"\n' "$include" > "$tree/$file"
  said=$("$check" "$tree" 2>&1) || status=$?
  if [[ $outcome == passes && $status -ne 0 ]]; then
    echo "FAIL: $file including $include was refused: $said"
    failures=$((failures + 1))
  elif [[ $outcome == fails && ( $status -eq 0 || $said != *"$include"* ) ]]; then
    echo "FAIL: $file including $include was not refused by name: $said"
    failures=$((failures + 1))
  fi
}

while read -r outcome file include; do
  expect_check "$outcome" "$file" "$include"
done <<'CASES'
passes  calculator/screen.cpp         entry/pause.h
passes  desktop/main.cpp              desktop/sound/sdl_bell.h
passes  desktop/window/window.cpp     desktop/input/keys.h
passes  desktop/window/window.cpp     desktop/window/x11/x.h
passes  desktop/input/keys.cpp        keys/key_translation.h
passes  web/page.cpp                  frame/start_up.h
passes  web/node_main.cpp             devices/headless_run.h
passes  desktop/input/stdin.cpp       devices/byte_stream_keys.h
passes  devices/headless_run.cpp      calculator/calculator.h
fails   base/record.cpp               display/page.h
fails   numbers/reading.cpp           display/page.h
fails   frame/start_up.cpp            calculator/calculator.h
fails   web/page.cpp                  desktop/window/sdl_window.h
fails   web/page.cpp                  desktop/command_line.h
fails   desktop/window/window.cpp     web/page_keys.h
fails   desktop/main.cpp              web/page_keys.h
fails   desktop/process/system.cpp    desktop/window/sdl_window.h
fails   desktop/input/keys.cpp        desktop/window/sdl_window.h
fails   desktop/sound/bell.cpp        desktop/input/keys.h
fails   desktop/window/x11/x.cpp      desktop/window/sdl_window.h
fails   keys/table.cpp                desktop/input/keys.h
fails   frame/start_up.cpp            devices/null_devices.h
fails   devices/keys.cpp              desktop/input/stdin.h
fails   devices/keys.cpp              web/node_handles.h
CASES

# A folder the layers do not know, and a file outside every folder, have no place.
tree="$work/unplaced"
mkdir -p "$tree/gadgets" "$tree/base"
printf '#pragma once\n' > "$tree/gadgets/gadget.h"
printf '#pragma once\n' > "$tree/base/loose.h"
cp "$tree/base/loose.h" "$tree/loose.h"
said=$("$check" "$tree" 2>&1) && status=0 || status=$?
for name in gadgets/gadget.h src/loose.h; do
  if [[ $status -eq 0 || $said != *"$name"* ]]; then
    echo "FAIL: $name was not named as out of place: $said"
    failures=$((failures + 1))
  fi
done

if [[ $failures -ne 0 ]]; then
  echo "$failures failures"
  exit 1
fi
echo "check-layers: every case as expected"
