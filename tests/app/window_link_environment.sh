#!/usr/bin/env bash
# What the game opens from its window (the store page, through xdg-open) gets the player's own
# environment: the compose table the game starts SDL without is the player's again by then, whether
# they set one or not.
# Usage: window_link_environment.sh BRAINWHEEL. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A stand-in for the desktop's link opener: notes the link and its environment.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$work/opened"
echo "XCOMPOSEFILE=\${XCOMPOSEFILE-unset}" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
# The rate-us window is due at this start; five stars, then OK, which opens the store page.
printf 'wait 8.6\npress RateUs/4\nwait 0.3\npress RateUs/Ok\nwait 1\n' >"$work/rate.script"
for compose in unset "$work/my.XCompose"; do
  rm -f "$work/opened"
  printf '{"version": 1, "values": {"RateUs": {"int": 9}}}\n' >"$work/prefs.json"
  if [ "$compose" = unset ]; then unset XCOMPOSEFILE; else export XCOMPOSEFILE=$compose; fi
  PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 \
    --script "$work/rate.script" --prefs "$work/prefs.json" --art-cache off >/dev/null 2>"$work/err" ||
    { echo "the run failed:"; cat "$work/err"; exit 1; }
  for _ in $(seq 20); do [ -s "$work/opened" ] && break; sleep 0.1; done
  [ -s "$work/opened" ] || { echo "no link was opened"; cat "$work/err"; exit 1; }
  grep -qx "XCOMPOSEFILE=$compose" "$work/opened" ||
    { echo "the link opener should see XCOMPOSEFILE=$compose, not:"; cat "$work/opened"; exit 1; }
done
echo "the store link opens with the player's own environment"
