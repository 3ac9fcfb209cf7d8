#!/usr/bin/env bash
# Peak memory (maximum resident set size) of build/vez with redirected standard input, for 10
# and for 100,000 entries: a run keeps nothing from one entry to the next, so the two figures
# must be the same within the noise. Builds the default preset first; needs GNU time.
#   bench/memory.sh [ENTRIES...]      (default: 10 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
[ -x /usr/bin/time ] || { echo "bench/memory.sh: needs /usr/bin/time (package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $# -gt 0 ] || set -- 10 100000

for entries in "$@"; do
  # Each entry: a frequency, Enter, and the key that ends the result's pause; then quit.
  awk -v n="$entries" 'BEGIN { for (i = 0; i < n; ++i) printf "15300\r "; printf "q\r " }' \
    >"$work/input"
  /usr/bin/time -f '%M %e' -o "$work/time" build/vez <"$work/input" >"$work/transcript"
  results=$(grep -c 'feet in length' "$work/transcript" || true)
  [ "$results" -eq "$entries" ] || { echo "only $results of $entries results" >&2; exit 1; }
  read -r peak_kib seconds <"$work/time"
  printf '%7d entries: peak RSS %6d KiB, %6.2f s\n' "$entries" "$peak_kib" "$seconds"
done
