#!/usr/bin/env bash
# Rewrites the golden answers in tests/golden/ from what the module answers
# now, after a deliberate change: the value sets the item data gives, the
# catalogue, every item's answers under every set, and ddshell's golden
# answers. Review the diff (git diff tests/golden) before committing it.
#   tools/golden.sh [BUILD_DIR]     (default build/, configured by tools/build.sh)
# The build runs on every core; DTM_JOBS=N runs N jobs at a time instead.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[[ -d $dir ]] || { echo "tools/golden.sh: no build folder $dir (run tools/build.sh run first)" >&2; exit 2; }
cmake --build "$dir" -j "${DTM_JOBS:-$(nproc)}" --target module_tests condition_coverage
export DTM_GOLDEN_UPDATE=1
"$dir/condition_coverage" --gtest_filter='ConditionCoverage.TheValueSetsAreThoseTheItemDataGives'
"$dir/module_tests" --gtest_filter='GoldenTest.*:DdshellGolden.*'
unset DTM_GOLDEN_UPDATE
# The new data checked as the tests check it, the coverage figure with it.
"$dir/condition_coverage"
"$dir/module_tests" --gtest_filter='GoldenTest.*:DdshellGolden.*'
du -cb tests/golden/*.jsonl tests/golden/ddshell/*.txt | tail -1
git diff --stat -- tests/golden
git status --short --untracked-files=all -- tests/golden | grep "^??" || true
