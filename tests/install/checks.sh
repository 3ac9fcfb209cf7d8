# What the install checks share, sourced by each: a temporary folder ($stage) that goes away at
# the end, fail, which counts a failure and goes on, and end_checks, which ends the check.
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
