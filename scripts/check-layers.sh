#!/usr/bin/env bash
# Keeps the layers of src/ pointing down: every #include "folder/..." of a file in a folder of
# src/ must name the folder itself or one it may use, and the folders' include graph must have
# no cycle. A folder is a file's whole directory, so the desktop's subsystems (desktop/window,
# desktop/input ...) are layers of their own. Exits non-zero and names each offending include
# otherwise.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# What each folder may include besides itself, from the bottom up. The core: base, then numbers
# and display side by side, entry, the calculator, the run frame. The key table sits on base,
# the devices both front ends share on the core and the key table, and the front ends on all of
# these, never on each other. Inside the desktop, the process and its terminal come first,
# input and sound stand on them, the window on input, and the program's entry at the top of
# desktop/ puts the subsystems together.
below_front_ends="base numbers display entry calculator frame keys devices"
declare -A may_use=(
  [base]=""
  [numbers]="base"
  [display]="base"
  [entry]="base display"
  [calculator]="base numbers display entry"
  [frame]="base numbers display entry"
  [keys]="base"
  [devices]="base numbers display entry calculator frame keys"
  [desktop/process]="$below_front_ends"
  [desktop/input]="$below_front_ends desktop/process"
  [desktop/sound]="$below_front_ends desktop/process"
  [desktop/window/x11]="$below_front_ends"
  [desktop/window]="$below_front_ends desktop/input desktop/process desktop/window/x11"
  [desktop]="$below_front_ends desktop/window desktop/input desktop/process desktop/sound"
  [web]="$below_front_ends"
)

status=0
edges=""
while IFS= read -r file; do
  relative="${file#"$src"/}"
  case "$relative" in
    */*) folder="${relative%/*}" ;;
    *)
      echo "check-layers: src/$relative stands in no folder" >&2
      status=1
      continue
      ;;
  esac
  if [[ ! -v may_use[$folder] ]]; then
    echo "check-layers: src/$folder has no place among the layers ($relative)" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    [[ "$target" == */* ]] || continue
    used="${target%/*}"
    [[ -d "$src/$used" ]] || continue
    [[ "$used" == "$folder" ]] && continue
    edges+="$folder $used"$'\n'
    if [[ " ${may_use[$folder]} " != *" $used "* ]]; then
      echo "check-layers: src/$relative:$line includes $target, but $folder may not use $used" >&2
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# tsort reports a loop in the graph of folders on standard error.
if ! cycles=$(printf '%s' "$edges" | sort -u | tsort 2>&1 >/dev/null) || [[ -n "$cycles" ]]; then
  echo "check-layers: the folders include each other in a cycle:" >&2
  echo "$cycles" >&2
  status=1
fi

if [[ $status -eq 0 ]]; then echo "check-layers: the layers of $src point down"; fi
exit $status
