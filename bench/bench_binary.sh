#!/usr/bin/env bash
# Figures of the real binary: entries per second through redirected standard input, the CPU
# used while the prompt waits, and in a window beside a minimal SDL program the time from start
# to the first frame, from a key press to its echo and the CPU a resize costs. Builds the
# default preset first. Needs Xvfb and the window probe (libx11-dev, libxtst-dev) for the
# window figures.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
vez=build/vez
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

echo "== headless, standard input redirected"
entries=10000
{
  for ((i = 0; i < entries; ++i)); do printf '15300\r '; done
  printf 'q\r '
} >"$work/entries"
start=$(date +%s.%N)
"$vez" <"$work/entries" >"$work/transcript"
end=$(date +%s.%N)
results=$(grep -c 'feet in length' "$work/transcript" || true)
[ "$results" -eq "$entries" ] || { echo "only $results of $entries results" >&2; exit 1; }
awk -v n="$entries" -v s="$start" -v e="$end" \
  'BEGIN { printf "%d entries in %.3f s: %.0f entries per second\n", n, e - s, n / (e - s) }'

# The prompt waits on a pipe that stays open and empty.
sleep 7 | "$vez" >/dev/null &
vez_pid=$!
sleep 1
before=$(cpu_ticks "$vez_pid")
sleep 5
after=$(cpu_ticks "$vez_pid")
kill -TERM "$vez_pid"
wait "$vez_pid" || true
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "CPU over 5 s at the prompt: %.3f s\n", t / hz }'

echo "== window, on a virtual display (Xvfb)"
if ! command -v Xvfb >/dev/null || [ ! -x build/bench/window_probe ]; then
  echo "skipped: Xvfb or the window probe (libx11-dev, libxtst-dev) is missing"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "skipped: Xvfb did not start"; exit 0; }
export DISPLAY=":$(head -1 "$work/display")"
for program in "$vez" build/bench/minimal_sdl; do
  echo "-- $program"
  build/bench/window_probe "$program"
done
