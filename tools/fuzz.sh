#!/usr/bin/env bash
# Runs the fuzz targets of the sanitizer build (tools/sanitize.sh build makes them), each from its seed
# corpus in tests/fuzz/corpus/NAME. New inputs that reach new code are kept in build-asan/fuzz/NAME/corpus;
# an input that crashes, hangs or breaks a check is saved as build-asan/fuzz/NAME/crash-* (or timeout-*).
# Usage: tools/fuzz.sh [--runs N | --seconds S] [NAME...]
#        NAME: script preferences settings asset_headers catalogue (default: all). Default: --seconds 60 each.
# CI runs each for a fixed number of inputs with a fixed seed, so a run repeats exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/sanitizer_env.sh
build=$BRAINWHEEL_ASAN_BUILD

limit=(-max_total_time=60)
names=()
while [ $# -gt 0 ]; do
  case "$1" in
  --runs) limit=(-runs="$2" -seed=1); shift 2 ;;
  --seconds) limit=(-max_total_time="$2"); shift 2 ;;
  -*) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  *) names+=("$1"); shift ;;
  esac
done
[ ${#names[@]} -gt 0 ] || names=(script preferences settings asset_headers catalogue)

for name in "${names[@]}"; do
  program="$build/tests/fuzz/fuzz_$name"
  seeds="tests/fuzz/corpus/$name"
  [ -x "$program" ] || { echo "no $program: run tools/sanitize.sh build first" >&2; exit 1; }
  [ -d "$seeds" ] || { echo "no seed corpus $seeds" >&2; exit 1; }
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus"
  start=$SECONDS
  if ! "$program" "${limit[@]}" -max_len=8192 -timeout=10 -print_final_stats=0 \
      -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$work/run.log" 2>&1; then
    tail -n 60 "$work/run.log"
    echo "fuzz_$name found a fault; the input is in $work/ (the whole output: $work/run.log)" >&2
    exit 1
  fi
  echo "fuzz_$name: $(grep -oE 'Done [0-9]+ runs' "$work/run.log" | tail -n 1 || echo done), $((SECONDS - start)) s"
done
