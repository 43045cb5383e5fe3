#!/usr/bin/env bash
# The game's performance in one table, beside a bare SDL2 program measured in the same run, under Xvfb:
# start, memory and CPU at rest; frame times of a wheel turn and of fifteen play per renderer and window
# size (from --frame-stats); headless instruction counts (callgrind: the same from run to run); sizes.
# Wall-clock figures are medians of RUNS runs with their range; they are noisy on a busy machine.
#   bench/run.sh [--game BINARY] [--runs N]
# --game measures another build of the game (one with --frame-stats) instead of building this one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=3
game=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$(realpath "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: bench/run.sh [--game BINARY] [--runs N]" >&2; exit 2 ;;
  esac
done

tools/install_deps.sh xvfb valgrind libgl1-mesa-dri >/dev/null
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j6 --target brainwheel bare_sdl assets >/dev/null
[ -n "$game" ] || game=$root/build-bench/brainwheel
bare=$root/build-bench/bench/bare_sdl

work=$(mktemp -d /tmp/brainwheel-bench.XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

now_ms() { date +%s%3N; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
rss_mib() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }
# "median [min-max]" of the numbers on stdin.
summary() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) {print "-"; exit} m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
  if (NR == 1) printf "%.3g", m; else printf "%.3g [%.3g-%.3g]", m, v[1], v[NR]}'; }
# The p-th percentile (0-100) of the numbers on stdin.
percentile() { sort -g | awk -v p="$1" '{v[NR] = $1} END {if (NR == 0) {print 0; exit} i = int(NR * p / 100 + 0.999); if (i < 1) i = 1; if (i > NR) i = NR; print v[i]}'; }
row() { printf '| %s | %s | %s |\n' "$1" "$2" "$3"; }

# --- start, memory and CPU at rest: the game played as a player starts it (intro, then the menu)
for run in $(seq "$runs"); do
  stats=$work/rest$run.txt
  started=$(now_ms)
  "$game" --window 450x720 --renderer software --prefs "$work/prefs$run.json" --frame-stats "$stats" 2>/dev/null &
  pid=$!
  sleep 10
  rss_mib "$pid" >>"$work/game_rss"; echo >>"$work/game_rss"
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/game_cpu"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v s="$started" '/^# window_unix_ms/ {print $3 - s}' "$stats" >>"$work/game_window"
  awk -v s="$started" '/^# boot_unix_ms/ {b = $3} !/^#/ && $6 == 1 {print b + ($2 + ($3 + $4 + $5) / 1000) * 1000 - s; exit}' \
    "$stats" >>"$work/game_paint"

  started=$(now_ms)
  "$bare" --seconds 21 >"$work/bare$run.txt" &
  pid=$!
  sleep 10
  rss_mib "$pid" >>"$work/bare_rss"; echo >>"$work/bare_rss"
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/bare_cpu"
  wait "$pid" || true
  awk -v s="$started" '{print $2 - s}' "$work/bare$run.txt" >>"$work/bare_window"
  awk -v s="$started" '{print $4 - s}' "$work/bare$run.txt" >>"$work/bare_paint"

  "$bare" --seconds 21 --ticks >/dev/null &
  pid=$!
  sleep 10
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/ticks_cpu"
  wait "$pid" || true
done

# --- frame times per renderer and window size (work per frame: step + draw + present, in ms)
cat >"$work/turn.script" <<'EOF'
wait 8
press Wheel
wait 4
EOF
{
  echo "load 15"
  echo "wait 1"
  echo "press Start"
  echo "wait 1.5"
  for round in 1 2 3; do
    for y in 3.33 2 0.67 -0.67; do # the board's cells: a tap beside the gap slides a tile
      for x in -2 -0.67 0.67 2; do echo "tap $x $y"; echo "wait 0.3"; done
    done
  done
} >"$work/fifteen.script"
frames_table=$work/frames
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    for run in $(seq "$runs"); do
      for play in turn fifteen; do
        stats=$work/$play-$renderer-$size-$run.txt
        "$game" --window "$size" --renderer "$renderer" --seed 3 --prefs "$work/frames.json" \
          --script "$work/$play.script" --frame-stats "$stats" >/dev/null 2>&1 || true
        if [ "$play" = turn ]; then
          # The turn: from the press (8 s in) for 3.5 s.
          awk '!/^#/ && $1 >= 482 && $1 < 692 {print $3 + $4 + $5}' "$stats" >"$work/sel"
        else
          awk '!/^#/ && $7 == 5 {print $3 + $4 + $5}' "$stats" | tail -n +2 >"$work/sel"
        fi
        percentile 50 <"$work/sel" >>"$work/$play-$renderer-$size-p50"
        percentile 99 <"$work/sel" >>"$work/$play-$renderer-$size-p99"
        # The longest frame of the run that is not a scene's first frame (nor the run's first).
        awk '!/^#/ {w = $3 + $4 + $5; if (++n > 1 && $7 == scene) print w; scene = $7}' "$stats" | percentile 100 \
          >>"$work/$play-$renderer-$size-worst"
      done
    done
  done
done

# --- headless instruction counts (callgrind)
instructions() { # script file -> instructions of the whole run
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$game" --headless --seed 3 --script "$1" 2>&1 |
    awk '/Collected/ {print $4}'
}
printf '# nothing: the first frame only\n' >"$work/start.script"
printf 'wait 8\n' >"$work/rest0.script"
printf 'wait 8\nframes 600\n' >"$work/rest1.script"
printf 'wait 8\npress Wheel\nframes 30\n' >"$work/turn0.script"
printf 'wait 8\npress Wheel\nframes 150\n' >"$work/turn1.script"
start_ir=$(instructions "$work/start.script")
rest_ir=$(( ($(instructions "$work/rest1.script") - $(instructions "$work/rest0.script")) / 600 ))
turn_ir=$(( ($(instructions "$work/turn1.script") - $(instructions "$work/turn0.script")) / 120 ))

# --- sizes
strip -o "$work/stripped" "$game"
binary_kib=$(( $(stat -c %s "$work/stripped") / 1024 ))
assets_kib=$(( $(du -sb --exclude=fonts "$root/assets" | cut -f1) / 1024 ))
fonts_kib=$(( $(du -sbL "$(dirname "$game")/assets/fonts" 2>/dev/null | cut -f1 || echo 0) / 1024 ))

echo "Brain Wheel benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(uname -srm), $(nproc) cores,"
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Xvfb; $runs runs: median [range]"
echo
row "figure" "game" "bare SDL2"
row "---" "---" "---"
row "window up, ms after start (450 x 720)" "$(summary <"$work/game_window")" "$(summary <"$work/bare_window")"
row "first paint, ms after start" "$(summary <"$work/game_paint")" "$(summary <"$work/bare_paint")"
row "resident memory in the main menu, MiB" "$(summary <"$work/game_rss")" "$(summary <"$work/bare_rss")"
row "CPU at rest in the main menu, % of a core" "$(summary <"$work/game_cpu")" \
  "$(summary <"$work/bare_cpu") (waking at 60 Hz: $(summary <"$work/ticks_cpu"))"
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    for play in turn fifteen; do
      name="wheel turn"; [ "$play" = fifteen ] && name="fifteen play"
      row "$name, $renderer, $size: frame ms p50 / p99 / worst after a scene's first" \
        "$(summary <"$work/$play-$renderer-$size-p50") / $(summary <"$work/$play-$renderer-$size-p99") / $(summary <"$work/$play-$renderer-$size-worst")" ""
    done
  done
done
row "headless start-up, instructions before the first frame" "$start_ir" ""
row "headless, instructions per frame at rest (menu)" "$rest_ir" ""
row "headless, instructions per frame mid-turn" "$turn_ir" ""
row "installed size: binary (stripped) / own assets / fonts, KiB" "$binary_kib / $assets_kib / $fonts_kib" ""
