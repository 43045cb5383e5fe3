#!/usr/bin/env bash
# Installs what the game needs (Debian packages), builds everything and runs every test; then the
# browser build's tests, the thread check, the sanitizer build with its tests, a long monkey, the fuzz
# targets and the kill loop (the monkey beside the last three). Each part says how
# long it took. BRAINWHEEL_QUICK=1 stops after the release tests; BRAINWHEEL_JOBS=N caps the parallel jobs
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
export BRAINWHEEL_JOBS=${BRAINWHEEL_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$BRAINWHEEL_JOBS
export BRAINWHEEL_WERROR=ON # every build of the checks treats warnings as errors
timings=()
part() { # part NAME COMMAND...: runs one part and notes its time
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
  echo "== $name: $((SECONDS - start)) s"
}
quietly() { "$@" >/dev/null; }
summary() { printf '== time of each part:\n'; printf '   %s\n' "${timings[@]}"; }
trap summary EXIT

part "dependencies" tools/install_deps.sh
part "configure" quietly cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAINWHEEL_WERROR=ON
part "build" cmake --build build
part "tests" ctest --test-dir build --output-on-failure --timeout 600 -j "$BRAINWHEEL_JOBS" -LE slow

# The runs that play at real time in a window (minutes each, little CPU) go on beside the next parts.
slow_log=build/slow_tests.log
ctest --test-dir build --output-on-failure --timeout 900 -j 4 -L slow >"$slow_log" 2>&1 &
slow_pid=$!
slow_runs() { local status=0; wait "$slow_pid" || status=$?; tail -n 12 "$slow_log"; return "$status"; }
if [ "${BRAINWHEEL_QUICK:-0}" = 1 ]; then
  part "real-time window runs" slow_runs
  exit 0
fi

# The browser version: its build, its replays under node and its tests in headless Chromium.
part "web build and tests" tools/test_web.sh
part "real-time window runs" slow_runs

# The game's threads under ThreadSanitizer, in a window: every scene loaded 30 times, cold and warm art cache.
part "thread check build" tools/thread_check.sh build
part "thread check" tools/thread_check.sh run

part "sanitizer build" tools/sanitize.sh build
# The long monkey (a few processes, a core each) goes on beside the sanitized tests, the fuzz targets and
# the kill loop.
monkey_log=build/sanitizer_monkey.log
tools/sanitize.sh monkey 200000 11 >"$monkey_log" 2>&1 &
monkey_pid=$!
monkey_run() {
  local status=0
  wait "$monkey_pid" || status=$?
  if [ "$status" -ne 0 ]; then cat "$monkey_log"; else grep -E "^(-- held|monkey: [0-9]+ events)" "$monkey_log"; fi
  return "$status"
}
part "sanitizer tests" tools/sanitize.sh test
part "fuzz" tools/fuzz.sh --runs 50000
part "kill loop" tools/kill_loop.py --kills 100
part "sanitizer monkey" monkey_run
