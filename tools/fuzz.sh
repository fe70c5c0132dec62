#!/usr/bin/env bash
# The module under a hostile shell: builds the fuzz target with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz/), then
#
# tools/fuzz.sh [SECONDS] [libFuzzer options]
#   runs it on the committed corpus for SECONDS in all, its replay included
#   (default 60). New inputs go to build-fuzz/new-inputs/, emptied first; a
#   finding stops the run with its input in build-fuzz/ and a non-zero exit.
#   The options go to libFuzzer (for example -jobs=8 -workers=8; each job
#   then writes its output to build-fuzz/fuzz-N.log).
#
# tools/fuzz.sh --merge [FOLDER...]
#   reduces fuzz/corpus, together with the inputs of the folders given (such
#   as build-fuzz/new-inputs after a long run), to the inputs that reach code
#   that no smaller one reaches, keeping every finding-* input, and replays
#   the result. Commit it with `git add -A fuzz/corpus`.
#
# The build runs on every core; DTM_JOBS=N runs N compile jobs at a time
# instead.
set -euo pipefail

if [[ ${1:-} == --merge ]]; then
  merge=true
  shift
  folders=()
  for folder in "$@"; do folders+=("$(realpath "$folder")"); done
else
  merge=false
  seconds=${1:-60}
  shift || true
fi
cd "$(dirname "$0")/.."

tools/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDTM_SANITIZE=ON \
  -DDTM_BUILD_FUZZ=ON -DDTM_BUILD_TESTS=OFF -DDTM_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "${DTM_JOBS:-$(nproc)}" --target module_fuzz

if $merge; then
  # Edges alone, not how often each is taken: a corpus kept for hit counts
  # is several times larger, and its replay would take the budget of a short
  # run on a small machine.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/merged" "$work/others"
  cp fuzz/corpus/finding-* "$work/merged"/
  find fuzz/corpus -type f ! -name 'finding-*' -exec cp -t "$work/others" {} +
  build-fuzz/module_fuzz -merge=1 -use_counters=0 "$work/merged" "$work/others" ${folders[@]+"${folders[@]}"}
  rm -f fuzz/corpus/*
  cp "$work/merged"/* fuzz/corpus/
  echo "fuzz.sh: fuzz/corpus holds $(find fuzz/corpus -type f | wc -l) inputs; their replay:"
  time build-fuzz/module_fuzz -runs=0 "$work/merged"
  exit
fi

# An input that hangs is a finding after 300 s (the loader ends a module
# round before that); the slowest takes a few seconds on a busy machine.
rm -rf build-fuzz/new-inputs
mkdir build-fuzz/new-inputs
cd build-fuzz
./module_fuzz new-inputs ../fuzz/corpus -max_total_time="$seconds" -timeout=300 -print_final_stats=1 \
  -artifact_prefix=./ "$@"
