#!/usr/bin/env bash
# A game in a window prints nothing on the terminal when all is well (here: silence asked for with the
# dummy audio driver), with its art rasterised and kept on disk or read back from there; one line when
# the art cannot be kept; and the game's diagnostic lines with --verbose.
# Usage: window_terminal.sh BRAINWHEEL SCRIPT. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
script=$2
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 --script "$script" \
          --prefs "$work/prefs.json" "$@"; }
for start in first later; do
  run --art-cache "$work/art" >"$work/out" 2>"$work/err"
  if [ -s "$work/err" ] || [ -s "$work/out" ]; then
    echo "a default run ($start start) printed:"; cat "$work/out" "$work/err"; exit 1
  fi
done
ls "$work"/art/*.art >/dev/null 2>&1 || { echo "no art was kept in $work/art"; exit 1; }
# A file where the folder would be: one line, and the game plays on.
run --art-cache "$work/prefs.json/art" >"$work/out" 2>"$work/err" || { echo "the run failed:"; cat "$work/err"; exit 1; }
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "art cache: cannot make the folder $work/prefs.json/art" "$work/err"; then
  echo "an art cache folder that cannot be made should say so in one line, not:"; cat "$work/err"; exit 1
fi
run --verbose --art-cache off 2>"$work/verbose" >/dev/null
grep -q "holo" "$work/verbose" || { echo "--verbose printed no diagnostics:"; cat "$work/verbose"; exit 1; }
echo "quiet by default, diagnostics with --verbose"
