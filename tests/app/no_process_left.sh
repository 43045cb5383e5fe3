#!/usr/bin/env bash
# The game in a window on a plain X server with no session bus (no desktop around it) must leave no
# process behind when it ends: libdbus would otherwise autolaunch a dbus-launch that lives on with the
# display. Usage: no_process_left.sh BRAINWHEEL. Exit 77 (skipped) without Xvfb.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null || { echo "no Xvfb here: skipped"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 800x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(tr -d '\n' <"$work/display")"
[ "$display" != ":" ] || { echo "Xvfb did not start"; exit 1; }

mkdir -m 700 "$work/runtime"
printf 'frames 5\n' >"$work/run.script"
# Everything the game starts inherits the mark, so what is left is found without a guess.
mark="BRAINWHEEL_PROCESS_MARK=$work"
env -u DBUS_SESSION_BUS_ADDRESS "$mark" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy \
  "$game" --script "$work/run.script" --prefs "$work/prefs.json" --art-cache "$work/art"
sleep 0.3 # a launcher forks before it detaches

left=()
for proc in /proc/[0-9]*; do
  pid=${proc#/proc/}
  if { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qxF "$mark"; then
    left+=("$pid $(cat "$proc/comm" 2>/dev/null)")
  fi
done
if [ ${#left[@]} -gt 0 ]; then
  printf 'left behind: %s\n' "${left[@]}"
  for entry in "${left[@]}"; do kill "${entry%% *}" 2>/dev/null || true; done
  exit 1
fi
echo "no process left behind on $display"
