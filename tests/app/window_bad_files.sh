#!/usr/bin/env bash
# A window run reads its files, checks its scenes and opens its fonts while the window opens: a damaged
# preference file is set aside with one line and the game plays on; a missing asset of any scene, or a
# font that cannot be read, stops the start saying so (exit 1).
# Usage: window_bad_files.sh BRAINWHEEL SCRIPT. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
script=$2
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { # binary, then the game's options
  local binary=$1
  shift
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$binary" --window 225x360 --script "$script" \
    --art-cache off "$@"
}

printf '{"version": 1, "values": {' >"$work/prefs.json"
run "$game" --prefs "$work/prefs.json" >/dev/null 2>"$work/err" || { echo "the run failed:"; cat "$work/err"; exit 1; }
if [ "$(grep -c . "$work/err")" -ne 1 ] || ! grep -q "preferences: $work/prefs.json is damaged" "$work/err"; then
  echo "a damaged preference file should be named in one line, not:"; cat "$work/err"; exit 1
fi
[ -f "$work/prefs.json.corrupt" ] || { echo "the damaged file was not kept aside"; exit 1; }

# The game beside a copy of its assets with one art file of a later scene taken out.
mkdir "$work/game"
cp "$game" "$work/game/"
cp -r "$(dirname "$game")/assets" "$work/game/assets"
rm "$work/game/assets/art/pairs/background.svg"
code=0
run "$work/game/$(basename "$game")" --prefs "$work/game/prefs.json" >/dev/null 2>"$work/err" || code=$?
if [ "$code" -ne 1 ] || ! grep -qx "brainwheel: missing asset: $work/game/assets/art/pairs/background.svg" "$work/err"; then
  echo "a missing asset should stop the start (exit 1) with its name, not exit $code with:"; cat "$work/err"; exit 1
fi
[ ! -e "$work/game/prefs.json" ] || { echo "a start stopped by a missing asset wrote the preferences"; exit 1; }

# The art back, and the bold font's file damaged.
cp "$(dirname "$game")/assets/art/pairs/background.svg" "$work/game/assets/art/pairs/"
rm "$work/game/assets/fonts/DejaVuSans-Bold.ttf"
printf 'not a font' >"$work/game/assets/fonts/DejaVuSans-Bold.ttf"
code=0
run "$work/game/$(basename "$game")" --prefs "$work/game/prefs.json" >/dev/null 2>"$work/err" || code=$?
if [ "$code" -ne 1 ] || ! grep -q "^brainwheel: cannot read a font in $work/game/assets/fonts" "$work/err"; then
  echo "a font that cannot be read should stop the start (exit 1) naming the fonts' folder, not exit $code with:"; cat "$work/err"; exit 1
fi
echo "a damaged preference file set aside, a missing asset and a damaged font named"
