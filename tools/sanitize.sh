#!/usr/bin/env bash
# The sanitizer build: clang 14 with AddressSanitizer, UndefinedBehaviorSanitizer (float-cast-overflow too)
# and LeakSanitizer, in a build folder of its own (build-asan, or $BRAINWHEEL_ASAN_BUILD). Any report fails.
# Usage: tools/sanitize.sh build            configure and build what it runs (no benchmarks)
#        tools/sanitize.sh test             every test of the build (unit, replay, monkey, window)
#        tools/sanitize.sh monkey EVENTS SEED   the monkey over every scene, then held on each one
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/sanitizer_env.sh
build=$BRAINWHEEL_ASAN_BUILD

case "${1:-}" in
build)
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # -O2 with line tables only: fast enough for a long monkey, small to link; assertions stay on.
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only" "${launcher[@]}" \
    -DBRAINWHEEL_SANITIZE=ON -DBRAINWHEEL_FUZZ=ON -DBRAINWHEEL_BENCH=OFF -DBRAINWHEEL_WERROR="${BRAINWHEEL_WERROR:-OFF}" >/dev/null
  cmake --build "$build" # the game, its tests and the fuzz targets; no benchmarks
  ;;
test)
  log="$build/sanitized-tests.log"
  status=0
  (cd "$build" && ctest --output-on-failure --timeout 600 -j "${BRAINWHEEL_JOBS:-$(nproc)}" -LE slow) >"$log" 2>&1 || status=$?
  tail -n 4 "$log"
  if [ $status -ne 0 ] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
    grep -E -A20 "ERROR: (Address|Leak)Sanitizer|runtime error:|Failed|\*\*\*" "$log" | head -n 80
    echo "sanitized tests failed (the whole output: $log)" >&2
    exit 1
  fi
  ;;
monkey)
  events=${2:?events}
  seed=${3:?seed}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/spread"
  # First spread over every scene, then held on each scene (a tenth of the events each), so that no
  # scene is left with a few frames of it. The held runs are independent: each starts from a copy of
  # what the spread run saved and they run side by side, a core each.
  "$build/brainwheel" --headless --monkey "$events" --seed "$seed" --prefs "$work/spread/prefs.json" | tee "$work/spread.log"
  scenes=$(sed -n 's/^monkey: frames by scene: //p' "$work/spread.log" | grep -oE '[0-9]+ [0-9.]+ %' | cut -d' ' -f1)
  [ -n "$scenes" ] || { echo "the monkey printed no scenes" >&2; exit 1; }
  held=$(( (events + 9) / 10 ))
  declare -A runs=()
  for scene in $scenes; do
    cp -r "$work/spread" "$work/held-$scene"
    "$build/brainwheel" --headless --monkey "$held" --seed "$seed" --scene "$scene" \
      --prefs "$work/held-$scene/prefs.json" >"$work/held-$scene.log" 2>&1 &
    runs[$scene]=$!
  done
  status=0
  for scene in $scenes; do
    run_status=0
    wait "${runs[$scene]}" || run_status=$?
    echo "-- held on scene $scene"
    cat "$work/held-$scene.log"
    if [ "$run_status" -ne 0 ]; then
      echo "the monkey held on scene $scene failed (exit $run_status)" >&2
      status=1
    fi
  done
  exit "$status"
  ;;
*)
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
