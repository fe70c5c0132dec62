#!/usr/bin/env bash
# From a fresh clone to a result in one command:
#   tools/build.sh run     install what is missing, configure, build, run `ddshell catalog`
#   tools/build.sh test    the same, then every test
# Add --sanitize to build with AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-asan/, without the benchmarks). The build and the tests run on
# every core; DTM_JOBS=N runs N jobs at a time instead.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: tools/build.sh run|test [--sanitize]" >&2; exit 2; }
(($# >= 1)) || usage
job=$1
shift
sanitize=0
for arg in "$@"; do
  case $arg in
    --sanitize) sanitize=1 ;;
    *) usage ;;
  esac
done
[[ $job == run || $job == test ]] || usage

tools/install-deps.sh

jobs=${DTM_JOBS:-$(nproc)}
if ((sanitize)); then
  dir=build-asan
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDTM_SANITIZE=ON -DDTM_BUILD_BENCHMARKS=OFF
else
  dir=build
  cmake -S . -B "$dir" -G Ninja
fi
cmake --build "$dir" -j "$jobs"

case $job in
  run) "$dir/ddshell" catalog ;;
  test) ctest --test-dir "$dir" --output-on-failure -j "$jobs" ;;
esac
