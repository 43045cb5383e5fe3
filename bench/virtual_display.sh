# Sourced by the bench scripts that run the game in a window: a scratch folder ($work) and a virtual X
# server to show the windows on (DISPLAY set, SDL's dummy audio unless one is chosen), both gone when
# the script exits. The screen takes a 1440 x 2560 window whole (a large phone). The server runs on the
# cores the measured programs are pinned to ("${pin[@]}", when the script set it), as a phone's
# compositor shares the game's CPU and every present waits for it.
#   source bench/virtual_display.sh NAME     (the folder is /tmp/brainwheel-NAME.XXXXXX)
work=$(mktemp -d "/tmp/brainwheel-$1.XXXXXX")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
${pin[@]+"${pin[@]}"} Xvfb -displayfd 3 -screen 0 1600x2600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
