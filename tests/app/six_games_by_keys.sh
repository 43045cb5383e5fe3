#!/usr/bin/env bash
# A script of keys or pad buttons alone plays the six games from the menu's wheel to a result each, as
# the history then keeps them: headless, or in a window at real time.
# Usage: six_games_by_keys.sh BRAINWHEEL SCRIPT headless|window. Exit 77 (skipped) for a window without Xvfb.
set -euo pipefail
game=$1
script=$2
mode=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$mode" = window ]; then
  command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 --art-cache off \
    --script "$script" --seed 3 --prefs "$work/prefs.json"
else
  "$game" --headless --script "$script" --seed 3 --prefs "$work/prefs.json"
fi
for name in Para memories circle Number 15 Picture; do
  grep -q "\"game\":\"$name\"" "$work/prefs.history.json" || {
    echo "no round of $name in the history:"; cat "$work/prefs.history.json"; exit 1; }
done
echo "six games played to a result ($mode)"
