#!/usr/bin/env bash
# The thread check: the game built with clang's ThreadSanitizer (build-tsan, or $BRAINWHEEL_TSAN_BUILD)
# plays in a window under a virtual X server and loads every scene 30 times, first with an empty art
# cache (the art workers rasterise and the cache's writer writes), then with the cache it filled (the
# workers read back). Its threads: the scene checks, the fonts' opening, the art workers, the art
# cache's writer and SDL's own. Any report fails; tools/thread_check.supp names SDL's frames only.
# Usage: tools/thread_check.sh build    configure and build the game alone
#        tools/thread_check.sh run      the two window runs
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BRAINWHEEL_TSAN_BUILD:-build-tsan}

case "${1:-}" in
build)
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" "${launcher[@]}" -DBRAINWHEEL_TSAN=ON -DBRAINWHEEL_TESTS=OFF \
    -DBRAINWHEEL_BENCH=OFF -DBRAINWHEEL_WERROR="${BRAINWHEEL_WERROR:-OFF}" >/dev/null
  cmake --build "$build" --target brainwheel assets
  ;;
run)
  command -v xvfb-run >/dev/null || { echo "the thread check needs xvfb-run" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # every scene of the list, by its first name (as the contact sheet finds them)
  mapfile -t names < <(tr '\n' ' ' <src/game/scenes/SceneTable.cpp |
    grep -oE 'scenes\.add\( *\{ *scene::[A-Za-z]+ *, *\{ *"[^"]+"' | sed -E 's/.*"([^"]+)"$/\1/')
  [ ${#names[@]} -gt 0 ] || { echo "no scenes found in src/game/scenes/SceneTable.cpp" >&2; exit 1; }
  for _ in $(seq 30); do
    for name in "${names[@]}"; do printf 'load %s\nframes 4\n' "$name"; done
  done >"$work/scenes.script"
  # Frames of 4 ms rather than the display's 16.7: the window keeps real time, and what is checked is
  # the threads beside the loads, not the pace.
  frame=0.004
  export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/tools/thread_check.supp"
  for cache in cold warm; do
    status=0
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1400x24" "$build/brainwheel" --window 450x720 \
      --art-cache "$work/art" --prefs "$work/prefs.json" --dt "$frame" --script "$work/scenes.script" \
      >"$work/$cache.out" 2>"$work/$cache.err" || status=$?
    if [ $status -ne 0 ] || grep -q "ThreadSanitizer" "$work/$cache.err"; then
      head -n 120 "$work/$cache.err"
      echo "the thread check failed with a $cache art cache (exit $status)" >&2
      exit 1
    fi
    echo "$cache art cache: $(ls "$work/art" | wc -l) pictures kept, $((${#names[@]} * 30)) scene loads, no report"
  done
  ;;
*)
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
