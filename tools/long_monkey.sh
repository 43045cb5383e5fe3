#!/usr/bin/env bash
# The long monkey: EVENTS random touches and back keys (default 5,000,000) over every scene, split over
# SEEDS runs of the sanitizer build (tools/sanitize.sh build makes it), JOBS at a time. Any sanitizer
# report or a run that does not end cleanly fails; its output is kept in build-asan/long-monkey/seed-N.log.
# Usage: tools/long_monkey.sh [EVENTS] [SEEDS] [JOBS]        (defaults: 5000000 25 6)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/sanitizer_env.sh
events=${1:-5000000}
seeds=${2:-25}
jobs=${3:-6}
build=$BRAINWHEEL_ASAN_BUILD
[ -x "$build/brainwheel" ] || { echo "no $build/brainwheel: run tools/sanitize.sh build first" >&2; exit 1; }
logs="$build/long-monkey"
mkdir -p "$logs"
each=$(( (events + seeds - 1) / seeds ))

run_one() { # run_one SEED: one monkey run on a preference file of its own
  local seed=$1 folder
  folder=$(mktemp -d)
  if "$build/brainwheel" --headless --monkey "$each" --seed "$seed" --prefs "$folder/prefs.json" \
      >"$logs/seed-$seed.log" 2>&1 && grep -q "^monkey: $each events" "$logs/seed-$seed.log"; then
    tail -n 2 "$logs/seed-$seed.log" | paste -sd ' ' # the run's line and its shares by scene
  else
    echo "seed $seed FAILED (see $logs/seed-$seed.log)"
  fi
  rm -rf "$folder"
}
export -f run_one
export build logs each

start=$SECONDS
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$logs/summary.txt"
echo "long monkey: $seeds runs of $each events in $((SECONDS - start)) s"
! grep -q FAILED "$logs/summary.txt"
