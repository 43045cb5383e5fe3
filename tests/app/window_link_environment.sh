#!/usr/bin/env bash
# What the game opens from its window (the store page, through xdg-open) inherits of the start-up
# settings: the compose table the game starts SDL without is the player's again by then, whether they
# set one or not; the session bus address is the player's where a bus was given, and "disabled:" where
# none was (so neither the game nor what it opens launches a bus of its own that outlives them).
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
echo "DBUS_SESSION_BUS_ADDRESS=\${DBUS_SESSION_BUS_ADDRESS-unset}" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
# The rate-us window is due at this start; five stars, then OK, which opens the store page.
printf 'wait 8.6\npress RateUs/4\nwait 0.3\npress RateUs/Ok\nwait 1\n' >"$work/rate.script"
mkdir "$work/runtime" # the user's runtime folder, with no bus socket in it
export XDG_RUNTIME_DIR=$work/runtime
# compose file given | bus address given | the address the opener sees
cases=("unset|unset|disabled:" "$work/my.XCompose|unix:path=$work/no-bus|unix:path=$work/no-bus")
for case in "${cases[@]}"; do
  IFS='|' read -r compose bus seen <<<"$case"
  rm -f "$work/opened"
  printf '{"version": 1, "values": {"RateUs": {"int": 9}}}\n' >"$work/prefs.json"
  if [ "$compose" = unset ]; then unset XCOMPOSEFILE; else export XCOMPOSEFILE=$compose; fi
  if [ "$bus" = unset ]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=$bus; fi
  PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$game" --window 225x360 \
    --script "$work/rate.script" --prefs "$work/prefs.json" --art-cache off >/dev/null 2>"$work/err" ||
    { echo "the run failed:"; cat "$work/err"; exit 1; }
  for _ in $(seq 20); do [ -s "$work/opened" ] && break; sleep 0.1; done
  [ -s "$work/opened" ] || { echo "no link was opened"; cat "$work/err"; exit 1; }
  grep -qx "XCOMPOSEFILE=$compose" "$work/opened" ||
    { echo "the link opener should see XCOMPOSEFILE=$compose, not:"; cat "$work/opened"; exit 1; }
  grep -qx "DBUS_SESSION_BUS_ADDRESS=$seen" "$work/opened" ||
    { echo "the link opener should see DBUS_SESSION_BUS_ADDRESS=$seen, not:"; cat "$work/opened"; exit 1; }
done
echo "the store link opens with the player's own environment"
