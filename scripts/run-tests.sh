#!/usr/bin/env bash
# Runs the test suite of one build folder with ctest. In CI (CI=true) a test
# that did not run (a skip, for a missing package or service) fails the run:
# there it would hide exactly the gap the suite is meant to show.
# Usage: run-tests.sh BUILD_DIR
set -euo pipefail
cd "$1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --output-on-failure -j2 2>&1 | tee "$log" || status=$?
if [[ $status -eq 0 && "${CI:-}" == true ]] && grep -q '^The following tests did not run:' "$log"; then
  echo "run-tests: in CI every test must run; the tests above did not" >&2
  status=1
fi
exit "$status"
