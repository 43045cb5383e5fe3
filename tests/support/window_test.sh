# Sourced by the window tests: skips the test (exit 77) where no virtual X server can be started, and
# gives it a scratch folder, $work, removed as it ends.
command -v xvfb-run >/dev/null || { echo "no xvfb-run here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# in_window ARGS...: the game in a window on a virtual X server, silent
in_window() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1280x24" "$@"; }
