#!/usr/bin/env bash
# The module under a hostile shell: builds the fuzz target with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz/), and runs
# it on the committed corpus for the given number of seconds (default 60).
# New inputs go to a temporary folder; a finding stops the run with its input
# in build-fuzz/ and a non-zero exit. Further arguments go to libFuzzer
# (for example -jobs=8 -workers=8). The build runs on every core; DTM_JOBS=N
# runs N compile jobs at a time instead.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
tools/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDTM_SANITIZE=ON \
  -DDTM_BUILD_FUZZ=ON -DDTM_BUILD_TESTS=OFF -DDTM_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "${DTM_JOBS:-$(nproc)}" --target module_fuzz

found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
build-fuzz/module_fuzz "$found" fuzz/corpus -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$@"
