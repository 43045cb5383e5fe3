#!/usr/bin/env bash
# The game's window carries the class that its desktop entry names (StartupWMClass), so a desktop puts
# the running game under its entry's icon.
# Usage: window_class.sh BRAINWHEEL DESKTOP_ENTRY. Exit 77 (skipped) without Xvfb or xprop.
set -euo pipefail
game=$1
entry=$2
command -v xvfb-run >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null ||
  { echo "no xvfb-run, xprop or xwininfo here: skipped"; exit 77; }
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || { echo "$entry names no StartupWMClass"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 3\n' >"$work/wait.script"
cat >"$work/look.sh" <<LOOK
#!/usr/bin/env bash
SDL_AUDIODRIVER=dummy "$game" --window 225x360 --script "$work/wait.script" --prefs "$work/prefs.json" --art-cache off &
pid=\$!
for try in \$(seq 1 40); do
  sleep 0.1
  for window in \$(xwininfo -root -children | awk '/^ +0x/ {print \$1}'); do
    xprop -id "\$window" WM_CLASS 2>/dev/null | grep '^WM_CLASS' && break 2
  done
done
wait \$pid
LOOK
chmod +x "$work/look.sh"
found=$(env -u SDL_VIDEO_X11_WMCLASS xvfb-run -a -s "-screen 0 800x1280x24" "$work/look.sh" | head -1)
[ -n "$found" ] || { echo "no game window was found"; exit 1; }
# WM_CLASS(STRING) = "instance", "class"
class=$(echo "$found" | sed -n 's/.*", "\(.*\)"$/\1/p')
if [ "$class" != "$expected" ]; then
  echo "the window's class is \"$class\", the desktop entry names \"$expected\""; exit 1
fi
echo "the window's class is $class, as the desktop entry names"
