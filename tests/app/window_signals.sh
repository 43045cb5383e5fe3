#!/usr/bin/env bash
# A scripted run in a window ends at once on SIGTERM and on SIGINT, as a run played by hand does, and
# keeps the values stored before. Usage: window_signals.sh BRAINWHEEL. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 600\n' >"$work/long.script" # ten minutes: only the signal ends it

for signal in TERM INT; do
  rm -f "$work/prefs.json"
  # A job started by a script begins with SIGINT ignored, which the game then leaves so: undo that.
  env --default-signal=INT SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 \
    --script "$work/long.script" --prefs "$work/prefs.json" --art-cache off >/dev/null 2>"$work/err" &
  runner=$!
  # The game has started once the intro stored its first value.
  for _ in $(seq 200); do [ -s "$work/prefs.json" ] && break; sleep 0.05; done
  [ -s "$work/prefs.json" ] || { echo "the game did not start"; cat "$work/err"; kill "$runner"; exit 1; }
  game_pid=$(pgrep -n -P "$runner" -f "$game" || pgrep -n -f "$work/long.script")
  kill -s "$signal" "$game_pid"
  for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "SIG$signal did not end the scripted run within 2 s"
    kill -9 "$game_pid"
    exit 1
  fi
  wait "$runner" || { echo "the run ended with status $? on SIG$signal"; cat "$work/err"; exit 1; }
  grep -q '"RateUs"' "$work/prefs.json" || { echo "the stored values are gone"; exit 1; }
done
echo "a scripted window run ends on SIGTERM and SIGINT"
