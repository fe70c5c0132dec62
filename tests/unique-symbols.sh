#!/usr/bin/env bash
# Fails when two of the given static libraries define the same strong global
# symbol: the linker would take the first and drop the other without a word.
set -euo pipefail
duplicates=$(for archive in "$@"; do
  nm -g --defined-only "$archive" 2>/dev/null | awk -v lib="$(basename "$archive")" '$2 ~ /^[TDRB]$/ {print $3, lib}'
done | sort | awk '{n[$1]++; libs[$1] = libs[$1] " " $2} END {for (s in n) if (n[s] > 1) print s ":" libs[s]}')
if [[ -n $duplicates ]]; then
  echo "symbols defined more than once:"
  echo "$duplicates" | c++filt
  exit 1
fi
