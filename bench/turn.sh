#!/usr/bin/env bash
# The wheel turn alone, for comparing builds: resident memory while it turns and its frame times, per
# window size, the builds taking turns run by run so that they meet the same load of the machine. Each
# run presses the wheel 8 s into a first start (the art kept from an untimed run before), reads VmRSS
# every 0.1 s for the 3.5 s after the press (the most of it is the figure) and takes the frames of those
# 3.5 s from --frame-stats (step + draw + present). Prints one line per build and size: memory median
# [range] MiB, frame ms p50 and p99 median [range].
#   bench/turn.sh [--runs N] [--cores N [--first-core K]] [--sizes "450x720 800x1280 1440x2560"] GAME...
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3
cores=""
first_core=""
sizes="450x720 800x1280 1440x2560"
usage() { echo "usage: bench/turn.sh [--runs N] [--cores N [--first-core K]] [--sizes LIST] GAME..." >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) [ $# -ge 2 ] || usage; runs=$2; shift 2 ;;
    --cores) [ $# -ge 2 ] || usage; cores=$2; shift 2 ;;
    --first-core) [ $# -ge 2 ] || usage; first_core=$2; shift 2 ;;
    --sizes) [ $# -ge 2 ] || usage; sizes=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
games=()
for game in "$@"; do
  [ -x "$game" ] || { echo "bench/turn.sh: no game at $game" >&2; exit 2; }
  games+=("$(realpath "$game")")
done
pin=()
if [ -n "$cores" ]; then
  [[ "$cores" =~ ^[0-9]+$ ]] && [ "$cores" -ge 1 ] && [ "$cores" -le "$(nproc)" ] ||
    { echo "bench/turn.sh: --cores wants 1 to $(nproc), not '$cores'" >&2; exit 2; }
  [ -n "$first_core" ] || first_core=$(( $(nproc) - cores ))
  [[ "$first_core" =~ ^[0-9]+$ ]] && [ $(( first_core + cores )) -le "$(nproc)" ] ||
    { echo "bench/turn.sh: --first-core wants 0 to $(( $(nproc) - cores )), not '$first_core'" >&2; exit 2; }
  pin=(taskset -c "$first_core-$(( first_core + cores - 1 ))")
fi
source bench/virtual_display.sh turn
source bench/run_steps.sh # play, start, alive, finish; rss_mib, peak_rss, summary, percentile

printf 'wait 8\npress Wheel\nwait 4\n' >"$work/turn.script"

for g in "${!games[@]}"; do
  for size in $sizes; do
    play "warming the art of game $g at $size" "${games[$g]}" --window "$size" --renderer software --seed 3 \
      --prefs "$work/warm-$g-$size.json" --art-cache "$work/art-$g" --script "$work/turn.script"
  done
done
for run in $(seq "$runs"); do
  for size in $sizes; do
    for g in "${!games[@]}"; do
      what="the turn of game $g at $size, run $run"
      stats=$work/stats-$g-$size-$run.txt
      start "$what" "${games[$g]}" --window "$size" --renderer software --seed 3 \
        --prefs "$work/prefs-$g-$size-$run.json" --art-cache "$work/art-$g" --script "$work/turn.script" \
        --frame-stats "$stats"
      pid=$started_pid log=$started_log
      most=$(peak_rss "$what" "$pid" "$log")
      finish "$what" "$pid" "$log"
      echo "$most" >>"$work/rss-$g-$size"
      awk '!/^#/ && $1 >= 482 && $1 < 692 {print $3 + $4 + $5}' "$stats" >"$work/sel"
      percentile 50 <"$work/sel" >>"$work/p50-$g-$size"
      percentile 99 <"$work/sel" >>"$work/p99-$g-$size"
    done
  done
done
echo "$runs runs, ${pin[*]:-unpinned}"
for g in "${!games[@]}"; do
  for size in $sizes; do
    printf '%s %s: memory %s MiB, frame p50 %s ms, p99 %s ms\n' "${games[$g]}" "$size" \
      "$(summary <"$work/rss-$g-$size")" "$(summary <"$work/p50-$g-$size")" "$(summary <"$work/p99-$g-$size")"
  done
done
