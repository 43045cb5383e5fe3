#!/usr/bin/env bash
# Over the main menu, each star of the rate-us window takes its press in a real window as in a headless
# run: the same star lines ("NO RATE" for one to three stars, "Go_RATE" for four and five), and no wheel
# turn ("rotate", "stope") under the window.
# Usage: window_rating_stars.sh BRAINWHEEL SETTINGS. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
settings=$2
source "$(dirname "$0")/../../support/window_test.sh"
# offered on the first start
sed 's/"showCount"[^,}]*/"showCount": 1/' "$settings" >"$work/settings.json"
grep -q '"showCount": 1' "$work/settings.json" || { echo "no showCount in $settings"; exit 1; }
{
  echo "wait 8.5" # the intro, the menu's opening, the window's slide
  for star in 0 1 2 3 4; do printf 'press RateUs/%s\nwait 0.5\n' "$star"; done
  echo "wait 4" # a wheel turn would have logged "rotate" by now
} >"$work/stars.script"
starLines() { grep -oE '"type":"log","text":"(NO RATE|Go_RATE|rotate|stope)"' "$1" | sed 's/.*"text":"\(.*\)"/\1/'; }
expected=$'NO RATE\nNO RATE\nNO RATE\nGo_RATE\nGo_RATE'
for run in headless window; do
  args=(--script "$work/stars.script" --trace "$work/$run.jsonl" --settings "$work/settings.json" --prefs "$work/$run.json")
  if [ $run = headless ]; then
    "$game" --headless "${args[@]}" >/dev/null
  else
    in_window "$game" --window 450x720 --art-cache off "${args[@]}" \
      >/dev/null 2>"$work/err" || { echo "the window run failed:"; cat "$work/err"; exit 1; }
  fi
  lines=$(starLines "$work/$run.jsonl")
  [ "$lines" = "$expected" ] || { printf 'the %s run logged:\n%s\nnot:\n%s\n' "$run" "$lines" "$expected"; exit 1; }
done
echo "each star takes its press in a window as headless"
