#!/usr/bin/env bash
# The art rasterised at build time (build/art-cache, installed beside the assets) serves a first start:
# at the usual window sizes, every scene and the rate-us window show with nothing rasterised, so the
# player's own art folder stays empty; a damaged installed picture is passed by, rasterised and kept in
# the player's folder, and the installed folder is never written.
# Usage: window_installed_art.sh BRAINWHEEL. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
installed=$(dirname "$game")/art-cache
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
[ -d "$installed" ] || { echo "no art rasterised at build time in $installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "wait 8"
  for scene in Para memories circle 15 Number Picture ButtonMenu Progress; do echo "load $scene"; echo "wait 1"; done
} >"$work/scenes.script"
printf 'wait 8\n' >"$work/rate.script"
printf '{"version": 1, "values": {"RateUs": {"int": 9}}}\n' >"$work/rate_due.json"
run() { # binary size art-folder script prefs
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1400x24" "$1" --window "$2" --renderer software --seed 3 \
    --art-cache "$3" --script "$4" --prefs "$5" >/dev/null 2>"$work/err" || { echo "the run failed:"; cat "$work/err"; exit 1; }
}
listing() { ls -l --time-style=+%s.%N "$1"; }
before=$(listing "$installed")

for size in 450x720 800x1280; do
  run "$game" "$size" "$work/art-$size" "$work/scenes.script" "$work/prefs-$size.json"
  cp "$work/rate_due.json" "$work/rate-$size.json"
  run "$game" "$size" "$work/art-$size" "$work/rate.script" "$work/rate-$size.json"
  if [ -n "$(ls -A "$work/art-$size" 2>/dev/null)" ]; then
    echo "a first start at $size rasterised what the build should have: $(ls "$work/art-$size" | wc -l) pictures"
    exit 1
  fi
done
[ "$(listing "$installed")" = "$before" ] || { echo "the installed art was written to"; exit 1; }

# A copy of the game whose installed pictures are all damaged: drawn anew, kept in the player's folder.
mkdir "$work/game"
cp "$game" "$work/game/"
cp -r "$(dirname "$game")/assets" "$work/game/assets"
cp -r "$installed" "$work/game/art-cache"
for file in "$work/game/art-cache"/*.art; do printf 'damaged' | dd of="$file" bs=1 seek=40 conv=notrunc status=none; done
run "$work/game/$(basename "$game")" 450x720 "$work/art-damaged" "$work/rate.script" "$work/prefs-damaged.json"
[ -n "$(ls -A "$work/art-damaged" 2>/dev/null)" ] || { echo "damaged installed pictures were taken as sound"; exit 1; }
echo "every scene's first start served by the installed art at 450x720 and 800x1280; damaged ones drawn anew"
