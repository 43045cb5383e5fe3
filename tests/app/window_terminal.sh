#!/usr/bin/env bash
# A game in a window prints nothing on the terminal when all is well (here: silence asked for with the
# dummy audio driver), and the game's diagnostic lines with --verbose.
# Usage: window_terminal.sh BRAINWHEEL SCRIPT. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
script=$2
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 --script "$script" \
          --prefs "$work/prefs.json" "$@"; }
run >"$work/out" 2>"$work/err"
if [ -s "$work/err" ] || [ -s "$work/out" ]; then
  echo "a default run printed:"; cat "$work/out" "$work/err"; exit 1
fi
run --verbose 2>"$work/verbose" >/dev/null
grep -q "holo" "$work/verbose" || { echo "--verbose printed no diagnostics:"; cat "$work/verbose"; exit 1; }
echo "quiet by default, diagnostics with --verbose"
