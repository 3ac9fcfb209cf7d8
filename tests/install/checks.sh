# What the install checks share, sourced by each: a temporary folder ($stage) that goes away at
# the end, fail, which counts a failure and goes on, and end_checks, which ends the check.
# The tools run in the locale every Debian system has: one that is named but not installed
# (a runner's en_US.UTF-8 on a bare system) makes man and lintian warn.
export LC_ALL=C.UTF-8
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Ends with status 1 and the number of failures when any check failed, otherwise says MESSAGE.
end_checks() {
  [ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
  echo "$1"
}
