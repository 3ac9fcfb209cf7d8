#!/usr/bin/env bash
# Runs one libFuzzer target for a given time and prints its figures.
#   fuzz/run.sh TARGET SECONDS [libFuzzer options...]
# TARGET is the name after fuzz_ (whole_run for fuzz/fuzz_whole_run.cpp). Builds the fuzz preset
# first. The corpus grows in fuzz/corpus-TARGET (not committed), seeded from fuzz/seeds-TARGET
# when that exists; fuzz/TARGET.dict is used when it exists. Findings (crash-*, timeout-*,
# leak-*) land in build-fuzz/findings-TARGET (only this run's count); the log in
# build-fuzz/fuzz-TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=${1#fuzz_}
seconds=$2
shift 2

# Runs started side by side share the build directory: one builds at a time.
flock "${TMPDIR:-/tmp}/vez-fuzz-build.lock" scripts/build.sh fuzz >/dev/null
binary=build-fuzz/fuzz/fuzz_$target
[ -x "$binary" ] || { echo "fuzz/run.sh: no target $binary" >&2; exit 2; }

corpus=fuzz/corpus-$target
findings=build-fuzz/findings-$target
log=build-fuzz/fuzz-$target.log
mkdir -p "$corpus" "$findings"
started=$(mktemp)
trap 'rm -f "$started"' EXIT
inputs=("$corpus")
[ -d "fuzz/seeds-$target" ] && inputs+=("fuzz/seeds-$target")
options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/")
[ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")

status=0
"$binary" "${options[@]}" "$@" "${inputs[@]}" >"$log" 2>&1 || status=$?

# The last status line carries the executions and the coverage (with -fork=N as well, where
# the final statistics are the last job's only).
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
executions=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
echo "target:      fuzz_$target"
echo "seconds:     $seconds"
echo "executions:  $executions"
echo "exec/s:      $((executions / seconds))"
echo "coverage:    $(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/\1 edges, \2 features/p' <<<"$last")"
echo "corpus:      $(ls "$corpus" | wc -l) inputs"
echo "peak RSS:    $(sed -n 's/.* rss: \([0-9]*Mb\).*/\1/p' <<<"$last")"
found=$(find "$findings" -type f -newer "$started" | wc -l)
echo "findings:    $found (in $findings)"
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "fuzz/run.sh: fuzz_$target stopped with status $status; see $log" >&2
  exit 1
fi
