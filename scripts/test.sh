#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine, checks that the layers of src/ point down,
# then builds and runs the whole test suite:
# the optimised build with gcc, the same with clang, then the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the web build with emscripten and its tests. Warnings are
# errors in every one of them. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
# As many jobs as processors this process may use: those the scheduler gives it, or fewer where
# its control group has a CPU quota (a container limited to two processors on a large machine).
jobs=$(nproc)
quota=max
if [ -r /sys/fs/cgroup/cpu.max ]; then
  read -r quota period < /sys/fs/cgroup/cpu.max || true
elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] && [ -r /sys/fs/cgroup/cpu/cpu.cfs_period_us ]; then
  quota=$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)
  period=$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)
fi
if [[ $quota =~ ^[0-9]+$ && ${period:-} =~ ^[1-9][0-9]*$ && $quota -gt 0 ]]; then
  allowed=$(( (quota + period - 1) / period ))
  [ "$allowed" -ge "$jobs" ] || jobs=$allowed
fi
for preset in default clang sanitize; do
  echo "== $preset build"
  scripts/build.sh "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
# The web build's tests compare its runs with the optimised build's program (build/vez).
echo "== web build"
scripts/build.sh web -j "$jobs"
echo "== web tests"
ctest --preset web -j "$jobs"
