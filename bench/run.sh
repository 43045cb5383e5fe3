#!/usr/bin/env bash
# The game's performance in one table, beside a bare SDL2 program measured in the same run, under Xvfb,
# each row with the goal it is held to: start, memory and CPU at rest; frame times of a wheel turn (clean
# and the rate-us window sliding in over the menu), of fifteen play and of scene changes per renderer and
# window size (from --frame-stats); headless instruction counts (callgrind: the same from run to run); sizes.
# Wall-clock figures are medians of RUNS runs with their range; they are noisy on a busy machine. Every
# window run starts from a preference file of its own, as a first start does. The window runs keep their
# rasterised art in the bench's own folder, filled before they start (as every start after the first
# finds it); the rows that say "first start" begin from an empty one each. A run of the game that fails
# stops the bench with the game's own message.
#   bench/run.sh [--game BINARY] [--runs N] [--cores N [--first-core K]]
# --game measures another build of the game (one with --frame-stats) instead of building this one.
# --cores pins the game and the bare program alike to N cores (K to K+N-1; by default the last N).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=3
game=""
cores=""
first_core=""
usage() { echo "usage: bench/run.sh [--game BINARY] [--runs N] [--cores N [--first-core K]]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --game) game=$(realpath "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --first-core) first_core=$2; shift 2 ;;
    *) usage ;;
  esac
done
is_count() { [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -ge "${2:-1}" ]; }
is_count "$runs" || { echo "bench/run.sh: --runs wants a count of 1 or more, not '$runs'" >&2; exit 2; }
# The CPUs every measured program runs on: all of them, or N of them.
pin=()
pinned="unpinned"
if [ -n "$cores" ]; then
  is_count "$cores" && [ "$cores" -le "$(nproc)" ] ||
    { echo "bench/run.sh: --cores wants 1 to $(nproc), not '$cores'" >&2; exit 2; }
  [ -n "$first_core" ] || first_core=$(( $(nproc) - cores ))
  is_count "$first_core" 0 && [ $(( first_core + cores )) -le "$(nproc)" ] ||
    { echo "bench/run.sh: --first-core wants 0 to $(( $(nproc) - cores )), not '$first_core'" >&2; exit 2; }
  pin=(taskset -c "$first_core-$(( first_core + cores - 1 ))")
  pinned="pinned to $cores cores (CPUs $first_core-$(( first_core + cores - 1 )))"
fi

source bench/run_steps.sh # quietly, play, start, alive, stop, finish; rss_mib, peak_rss, summary, percentile
quietly "installing what the bench needs" tools/install_deps.sh xvfb valgrind libgl1-mesa-dri
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
quietly "configuring build-bench" cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
quietly "building build-bench" cmake --build build-bench -j4 --target brainwheel bare_sdl assets
[ -n "$game" ] || game=$root/build-bench/brainwheel
bare=$root/build-bench/bench/bare_sdl
[ -x "$game" ] || { echo "bench/run.sh: no game at $game" >&2; exit 2; }

source bench/virtual_display.sh bench

# The art kept between starts: the bench's own folder, filled below; a game built before the cache came
# has no such option (and rasterises at every start).
art_folder=$work/art
knows_art=$("$game" --help 2>&1 | grep -c -- --art-cache || true)
art() { # [folder]: the option for the game
  if [ "$knows_art" != 0 ]; then echo "--art-cache ${1:-$art_folder}"; fi
}
# Every scene after the intro and the menu, in the order of the scene table (fifteen is index 5, the
# picture 7, the progress screen 9); each scene's first frame is measured.
scene_names=(Para memories circle 15 Number Picture ButtonMenu Progress)
scene_indices=(2 3 4 5 6 7 8 9)
{
  echo "wait 9"
  for name in "${scene_names[@]}"; do echo "load $name"; echo "wait 2.5"; done
} >"$work/scenes.script"
# The rate-us window over the menu: a preference file whose counts make it due at this start.
printf '{"version": 1, "values": {"RateUs": {"int": 9}}}\n' >"$work/rate_due.json"
printf 'wait 12\n' >"$work/turn_rate.script"
# Every scene the bench shows, at both sizes, and the rate-us window (the art is the same for both
# renderers: it is rasterised at the window's size).
for size in 450x720 800x1280; do
  play "warming the art: the scenes, $size" "$game" --window "$size" --renderer software \
    --seed 3 --prefs "$(mktemp -u "$work/warm.XXXXXX")" $(art) --script "$work/scenes.script"
  cp "$work/rate_due.json" "$work/warm-rate.json"
  play "warming the art: the rate-us window, $size" "$game" --window "$size" --renderer software \
    --seed 3 --prefs "$work/warm-rate.json" $(art) --script "$work/turn_rate.script"
done

now_ms() { date +%s%3N; }
# First paint in ms after the start, from a --frame-stats file and the start's wall clock.
first_paint() { # stats started
  awk -v s="$2" '/^# boot_unix_ms/ {b = $3} !/^#/ && $6 == 1 {print b + ($2 + ($3 + $4 + $5) / 1000) * 1000 - s; exit}' "$1"
}
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }

# A preference file of its own for one window run: none yet (a first start), or one whose counts make the
# rate-us window due at this start (`rate`).
fresh_prefs() { # name [rate]
  rm -f "$work/$1.json"
  if [ "${2:-}" = rate ]; then cp "$work/rate_due.json" "$work/$1.json"; fi
  echo "$work/$1.json"
}

# --- start, memory and CPU at rest: the game played as a player starts it (intro, then the menu)
printf 'wait 2\n' >"$work/short.script"
for run in $(seq "$runs"); do
  stats=$work/rest$run.txt
  started=$(now_ms)
  what="the menu at rest, run $run"
  start "$what" "$game" --window 450x720 --renderer software --prefs "$(fresh_prefs "rest$run")" $(art) \
    --frame-stats "$stats"
  pid=$started_pid log=$started_log
  sleep 10
  alive "$what" "$pid" "$log"
  rss_mib "$pid" >>"$work/game_rss"
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/game_cpu"
  stop "$what" "$pid" "$log"
  awk -v s="$started" '/^# window_unix_ms/ {print $3 - s}' "$stats" >>"$work/game_window"
  first_paint "$stats" "$started" >>"$work/game_paint"

  what="the bare program at rest, run $run"
  started=$(now_ms)
  start "$what" "$bare" --seconds 21
  pid=$started_pid log=$started_log
  sleep 10
  alive "$what" "$pid" "$log"
  rss_mib "$pid" >>"$work/bare_rss"
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/bare_cpu"
  finish "$what" "$pid" "$log"
  awk -v s="$started" '{print $2 - s}' "$log" >>"$work/bare_window"
  awk -v s="$started" '{print $4 - s}' "$log" >>"$work/bare_paint"

  what="the bare program waking at 60 Hz, run $run"
  start "$what" "$bare" --seconds 21 --ticks
  pid=$started_pid log=$started_log
  sleep 10
  alive "$what" "$pid" "$log"
  a=$(cpu_ns "$pid"); sleep 10; b=$(cpu_ns "$pid")
  echo "scale=4; ($b - $a) / 100000000" | bc >>"$work/ticks_cpu"
  finish "$what" "$pid" "$log"

  # A first start: no art kept yet (after a bare start, as the start above follows one).
  play "the bare program's short start, run $run" "$bare" --seconds 0.5
  stats=$work/cold$run.txt
  started=$(now_ms)
  play "a first start, run $run" "$game" --window 450x720 --renderer software --prefs "$(fresh_prefs "cold$run")" \
    $(art "$work/art-cold$run") --frame-stats "$stats" --script "$work/short.script"
  first_paint "$stats" "$started" >>"$work/game_paint_cold"
done

# --- resident memory with the software renderer at 800 x 1280: the menu, the menu under the rate-us
# window, and the pairs settings; beside the bare program's window of that size
printf 'wait 8\nload Para\nwait 30\n' >"$work/pairs_rest.script"
for run in $(seq "$runs"); do
  for what in menu rate pairs; do
    args=(--prefs "$(fresh_prefs "big-$what-$run" "$what")" $(art))
    if [ "$what" = pairs ]; then args+=(--script "$work/pairs_rest.script"); fi
    start "memory at 800x1280 ($what), run $run" "$game" --window 800x1280 --renderer software "${args[@]}"
    pid=$started_pid log=$started_log
    sleep 12
    alive "memory at 800x1280 ($what), run $run" "$pid" "$log"
    rss_mib "$pid" >>"$work/big_rss_$what"
    stop "memory at 800x1280 ($what), run $run" "$pid" "$log"
  done
  start "the bare program at 800x1280, run $run" "$bare" --width 800 --height 1280 --seconds 13
  pid=$started_pid log=$started_log
  sleep 12
  alive "the bare program at 800x1280, run $run" "$pid" "$log"
  rss_mib "$pid" >>"$work/big_rss_bare"
  finish "the bare program at 800x1280, run $run" "$pid" "$log"
done

# --- resident memory while the wheel turns (software): the most of VmRSS read every 0.1 s from the
# press (8 s in) until the turn has ended (3.5 s later); the kept layers and copies are all in use then.
printf 'wait 8\npress Wheel\nwait 5\n' >"$work/turn_memory.script"
for run in $(seq "$runs"); do
  for size in 450x720 800x1280; do
    what="memory while the wheel turns, $size, run $run"
    start "$what" "$game" --window "$size" --renderer software --seed 3 \
      --prefs "$(fresh_prefs "turn-memory-$size-$run")" $(art) --script "$work/turn_memory.script"
    pid=$started_pid log=$started_log
    most=$(peak_rss "$what" "$pid" "$log")
    echo "$most" >>"$work/turn_rss-$size"
    finish "$what" "$pid" "$log"
  done
done

# --- frame times per renderer and window size (work per frame: step + draw + present, in ms)
cat >"$work/turn.script" <<'EOF'
wait 8
press Wheel
wait 4
EOF
# The rate-us window sliding in over the menu and standing there (turn_rate.script, above: it takes
# every press from the start of its slide, so the wheel cannot be turned under it).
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
# Scene changes (scenes.script, above): the intro hands over to the menu, then every other scene is
# loaded in turn.
# From a --frame-stats file: the first frame of the scene of index $2 (the frame that loads it) and the
# longest of its later frames, "first longest" in ms.
scene_frames() {
  awk -v want="$2" '!/^#/ {w = $3 + $4 + $5; if ($7 == want) {if (prev != want) {first = w; longest = 0} else if (w > longest) longest = w} prev = $7}
    END {print first + 0, longest + 0}' "$1"
}
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    for run in $(seq "$runs"); do
      worst=0
      for play in turn turn_rate fifteen scenes; do
        stats=$work/$play-$renderer-$size-$run.txt
        prefs=$(fresh_prefs "$play-$renderer-$size-$run" "$([ "$play" = turn_rate ] && echo rate)")
        play "$play, $renderer, $size, run $run" "$game" --window "$size" --renderer "$renderer" --seed 3 \
          --prefs "$prefs" $(art) --script "$work/$play.script" --frame-stats "$stats"
        # The longest frame of the run that is not a scene's first frame (nor the run's first).
        longest=$(awk '!/^#/ {w = $3 + $4 + $5; if (++n > 1 && $7 == scene) print w; scene = $7}' "$stats" | percentile 100)
        worst=$(echo "$worst $longest" | awk '{print ($2 > $1) ? $2 : $1}')
        case "$play" in
          scenes)
            for scene in 1 "${scene_indices[@]}"; do
              read -r first later < <(scene_frames "$stats" "$scene")
              echo "$first" >>"$work/first-$scene-$renderer-$size"
              echo "$later" >>"$work/later-$scene-$renderer-$size"
            done
            continue ;;
          turn) # from the press (8 s in) for 3.5 s
            awk '!/^#/ && $1 >= 482 && $1 < 692 {print $3 + $4 + $5}' "$stats" >"$work/sel" ;;
          turn_rate) # from 6 s to 12 s: the slide and the window at rest
            awk '!/^#/ && $1 >= 362 && $1 < 722 {print $3 + $4 + $5}' "$stats" >"$work/sel" ;;
          fifteen)
            awk '!/^#/ && $7 == 5 {print $3 + $4 + $5}' "$stats" | tail -n +2 >"$work/sel" ;;
        esac
        percentile 50 <"$work/sel" >>"$work/$play-$renderer-$size-p50"
        percentile 99 <"$work/sel" >>"$work/$play-$renderer-$size-p99"
        echo "$longest" >>"$work/$play-$renderer-$size-worst"
      done
      echo "$worst" >>"$work/worst-$renderer-$size"
      # The same scenes on a first start (every picture rasterised), and its first paint.
      stats=$work/scenes-cold-$renderer-$size-$run.txt
      started=$(now_ms)
      play "the scenes on a first start, $renderer, $size, run $run" "$game" --window "$size" \
        --renderer "$renderer" --seed 3 --prefs "$(fresh_prefs "scenes-cold-$renderer-$size-$run")" \
        $(art "$work/art-scenes-$renderer-$size-$run") --script "$work/scenes.script" --frame-stats "$stats"
      first_paint "$stats" "$started" >>"$work/paint_cold-$renderer-$size"
      for scene in 1 "${scene_indices[@]}"; do
        read -r first later < <(scene_frames "$stats" "$scene")
        echo "$first" >>"$work/cold-first-$scene-$renderer-$size"
      done
    done
  done
done

# --- a large phone: the wheel turn at 1440 x 2560 with the software renderer (its art warmed first)
play "warming the art: the menu, 1440x2560" "$game" --window 1440x2560 --renderer software --seed 3 \
  --prefs "$(fresh_prefs warm-large)" $(art) --script "$work/turn.script"
for run in $(seq "$runs"); do
  stats=$work/turn-large-$run.txt
  play "turn, software, 1440x2560, run $run" "$game" --window 1440x2560 --renderer software --seed 3 \
    --prefs "$(fresh_prefs "turn-large-$run")" $(art) --script "$work/turn.script" --frame-stats "$stats"
  awk '!/^#/ && $1 >= 482 && $1 < 692 {print $3 + $4 + $5}' "$stats" >"$work/sel"
  percentile 50 <"$work/sel" >>"$work/turn-software-1440x2560-p50"
  percentile 99 <"$work/sel" >>"$work/turn-software-1440x2560-p99"
  awk '!/^#/ {w = $3 + $4 + $5; if (++n > 1 && $7 == scene) print w; scene = $7}' "$stats" | percentile 100 \
    >>"$work/turn-software-1440x2560-worst"
done

# --- headless instruction counts (callgrind)
instructions() { # script file -> instructions of the whole run
  local log=$work/log$((runs_done += 1)) status=0
  "${pin[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$game" --headless --seed 3 --script "$1" \
    >"$log" 2>"$log.err" || status=$?
  [ "$status" = 0 ] || failed "callgrind of $(basename "$1")" "$status" "$log"
  local count
  count=$(awk '/Collected/ {print $4}' "$log.err")
  [ -n "$count" ] || failed "callgrind of $(basename "$1") (no count in its output)" 0 "$log"
  echo "$count"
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
# The art rasterised at build time, installed beside the assets (none in a build before it).
baked_kib=0
if [ -d "$(dirname "$game")/art-cache" ]; then baked_kib=$(( $(du -sb "$(dirname "$game")/art-cache" | cut -f1) / 1024 )); fi

s() { summary <"$work/$1"; }
frames() { echo "$(s "$1-p50") / $(s "$1-p99") / $(s "$1-worst")"; }
echo "Brain Wheel benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(uname -srm), $(nproc) cores,"
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Xvfb; game and bare program $pinned;"
echo "$runs runs: median [range];"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
row "figure" "game" "bare SDL2" "goal"
row "---" "---" "---" "---"
row "window up, ms after start (450 x 720)" "$(s game_window)" "$(s bare_window)" ""
row "first paint, ms after start, first start (empty art cache)" "$(s game_paint_cold)" "$(s bare_paint)" \
  "at most the bare program's"
for size in 450x720 800x1280; do
  row "first paint, ms after start, first start (empty art cache), software / gpu, $size" \
    "$(s "paint_cold-software-$size") / $(s "paint_cold-gpu-$size")" "" ""
done
row "first paint, ms after start (art kept from an earlier start)" "$(s game_paint)" "$(s bare_paint)" \
  "at most the bare program's"
row "resident memory in the main menu, MiB" "$(s game_rss)" "$(s bare_rss)" "under 22"
row "CPU at rest in the main menu, % of a core" "$(s game_cpu)" "$(s bare_cpu) (waking at 60 Hz: $(s ticks_cpu))" \
  "at most 0.3"
row "resident memory while the wheel turns, software, 450x720 / 800x1280, MiB" \
  "$(s turn_rss-450x720) / $(s turn_rss-800x1280)" "" "under 22 / under 30"
for size in 450x720 800x1280 1440x2560; do
  goal="p99 under 6"; [ "$size" = 800x1280 ] && goal="p99 under 12"; [ "$size" = 1440x2560 ] && goal="p99 under 16"
  row "wheel turn, software, $size, clean: frame ms p50 / p99 / worst after a scene's first" \
    "$(frames "turn-software-$size")" "" "$goal"
  [ "$size" = 1440x2560 ] || row "the rate-us window sliding in over the menu, software, $size: frame ms p50 / p99 / worst" \
    "$(frames "turn_rate-software-$size")" "" ""
done
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    row "fifteen play, $renderer, $size: frame ms p50 / p99 / worst after a scene's first" \
      "$(frames "fifteen-$renderer-$size")" "" ""
  done
done
for size in 450x720 800x1280; do
  row "wheel turn, gpu, $size, clean: frame ms p50 / p99 / worst" "$(frames "turn-gpu-$size")" "" ""
done
row "worst frame after a scene's first, gpu, 450x720 / 800x1280, ms" \
  "$(s worst-gpu-450x720) / $(s worst-gpu-800x1280)" "" "at most 50"
# A scene's first frame, "menu / pairs / ..." in the order of scenes.script.
scene_row() { # prefix suffix
  local out
  out=$(s "$1-1-$2")
  for scene in "${scene_indices[@]}"; do out="$out / $(s "$1-$scene-$2")"; done
  echo "$out"
}
scene_list="menu / pairs / memories / circles / fifteen / numbers / picture / all games / progress"
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    goal="" # held on the software renderer, the one the game chooses here (the gpu rows are llvmpipe's)
    [ "$size" = 800x1280 ] && [ "$renderer" = software ] && goal="under 50"
    row "a scene's first frame, $renderer, $size, first start (empty art cache) ($scene_list), ms" \
      "$(scene_row cold-first "$renderer-$size")" "" "$goal"
  done
done
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    row "a scene's first frame, $renderer, $size ($scene_list), ms" "$(scene_row first "$renderer-$size")" "" \
      "$([ "$renderer" = software ] && echo "under 50, or hidden under the fade")"
  done
done
row "longest frame after a scene's first, software, 800x1280 (picture / menu), ms" \
  "$(s later-7-software-800x1280) / $(s later-1-software-800x1280)" "" "at most 33"
row "resident memory, software, 800x1280 (menu / rate-us window / pairs), MiB" \
  "$(s big_rss_menu) / $(s big_rss_rate) / $(s big_rss_pairs)" "$(s big_rss_bare)" "under 30"
row "headless start-up, instructions before the first frame" "$start_ir" "" "under 40 M"
row "headless, instructions per frame at rest (menu)" "$rest_ir" "" ""
row "headless, instructions per frame mid-turn" "$turn_ir" "" ""
row "installed size: binary (stripped) / own assets / fonts / art rasterised at build time, KiB" \
  "$binary_kib / $assets_kib / $fonts_kib / $baked_kib" "" ""
