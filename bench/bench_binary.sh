#!/usr/bin/env bash
# Figures of the real binary: entries per second through redirected standard input, the CPU
# used while the prompt waits, and in a window beside a minimal SDL program the time from start
# to the first frame, from a key press to its echo and the CPU a resize costs. Builds the
# default preset first. Needs Xvfb and the window probe (libx11-dev, libxtst-dev) for the
# window figures. An earlier build of vez, given as the argument, is measured in the window
# beside the two, by the same turns.
set -euo pipefail
earlier=${1:+$(realpath "$1")}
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
# The window figures move with the machine's load: the programs take turns, round by round,
# and each figure is the median of the rounds, with vez's as a multiple of the minimal
# program's.
rounds=${VEZ_WINDOW_ROUNDS:-3}
declare -A binaries=([vez]=$vez [minimal]=build/bench/minimal_sdl)
programs="vez minimal"
if [ -n "$earlier" ]; then
  binaries[earlier]=$earlier
  programs="earlier $programs"
fi
for ((round = 1; round <= rounds; ++round)); do
  for program in $programs; do
    build/bench/window_probe "${binaries[$program]}" | sed "s/^/$program: /" >>"$work/window"
  done
done
awk -v rounds="$rounds" -v earlier="$earlier" '
  # "program: figure: value ..." lines, and "program: first frame after value ms ..."
  {
    program = $1
    sub(/:$/, "", program)
    line = substr($0, length($1) + 2)
    if (line ~ /^first frame after /) {
      figure = "first frame, ms"
      value = $5
    } else {
      colon = index(line, ": ")
      figure = substr(line, 1, colon - 1)
      split(substr(line, colon + 2), words, " ")
      value = words[1]
    }
    if (!(figure in seen)) { seen[figure] = 1; order[++figures] = figure }
    values[program, figure] = values[program, figure] " " value
  }
  function median(list,   n, items, i, j, t) {
    n = split(list, items, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && items[j] + 0 < items[j - 1] + 0; --j) {
      t = items[j]; items[j] = items[j - 1]; items[j - 1] = t
    }
    return n % 2 ? items[(n + 1) / 2] : (items[n / 2] + items[n / 2 + 1]) / 2
  }
  function figure_of(program, f, m,   v) {
    v = median(values[program, f])
    printf "  %s %8.2f", program, v
    if (m > 0) printf " (%.2f x)", v / m
  }
  END {
    printf "medians of %d rounds by turns; in brackets, as a multiple of the minimal SDL program\n", rounds
    if (earlier != "") printf "earlier: %s\n", earlier
    for (i = 1; i <= figures; ++i) {
      f = order[i]
      m = median(values["minimal", f])
      printf "%-38s minimal %8.2f", f, m
      figure_of("vez", f, m)
      if (earlier != "") figure_of("earlier", f, m)
      printf "\n"
    }
  }' "$work/window"
