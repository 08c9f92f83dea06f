#!/usr/bin/env bash
# Runs each fuzz target for a bounded time: run.sh BUILD_DIR SECONDS.
# New inputs go to BUILD_DIR/corpus/<target>, so the seeds in fuzz/corpus stay
# as they are; a crash leaves its input in BUILD_DIR/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2

mkdir -p "$build/artifacts"
for target in parse_number bearing_file; do
  mkdir -p "$build/corpus/$target"
  echo "== ${target}_fuzz for ${seconds} s"
  # -timeout: one input taking this long counts as a hang.
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/${target}-" "$build/corpus/$target" "fuzz/corpus/$target"
done
