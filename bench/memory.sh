#!/usr/bin/env bash
# Where the game's resident memory goes: the main menu, the menu under the rate-us window and the pairs
# settings, at 450x720 and 800x1280 with the software renderer, as bench/run.sh starts them (a fresh
# preference file each run, memory read 12 s in). Prints VmRSS per case (median [range] of RUNS runs) and
# the resident KiB of each mapping group (/proc/PID/smaps) of the median run.
#   bench/memory.sh [--game BINARY] [--runs N] [--cases "450x720:menu 800x1280:rate ..."]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3
game=$(pwd)/build/brainwheel
cases="450x720:menu 800x1280:menu 800x1280:rate 800x1280:pairs"
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$(realpath "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    *) echo "usage: bench/memory.sh [--game BINARY] [--runs N] [--cases LIST]" >&2; exit 2 ;;
  esac
done
source bench/virtual_display.sh memory
printf 'wait 8\nload Para\nwait 30\n' >"$work/pairs.script"
# The art kept between starts, as bench/run.sh keeps it: a folder of its own, filled first by a run
# through the scenes measured (a game built before the cache came rasterises at every start).
art=()
if "$game" --help 2>&1 | grep -q -- --art-cache; then
  art=(--art-cache "$work/art")
  printf 'wait 9\nload Para\nwait 3\n' >"$work/warm.script"
  for size in 450x720 800x1280; do
    "$game" --window "$size" --renderer software --prefs "$work/warm-$size.json" "${art[@]}" \
      --script "$work/warm.script" >/dev/null 2>&1 || true
  done
fi

# Resident KiB per mapping group of a process: each library by its file name, [heap], [anon], SysV shm.
groups() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {n = $6; if (n == "") n = "[anon]"; else if (n ~ /^\/SYSV/) n = "[shm]";
         else if (n ~ /^\//) {sub(/.*\//, "", n); sub(/\.so.*/, ".so", n)} next}
       /^Rss:/ {r[n] += $2} END {for (k in r) if (r[k] > 0) print r[k], k}' /proc/"$1"/smaps | sort -rn
}
for c in $cases; do
  size=${c%%:*}; what=${c##*:}
  for run in $(seq "$runs"); do
    # A preference file of its own (the store keeps a last good copy beside it, which a reused name would find).
    prefs=$work/prefs-$c-$run.json
    [ "$what" = rate ] && printf '{"version": 1, "values": {"RateUs": {"int": 9}}}\n' >"$prefs"
    args=(--prefs "$prefs" "${art[@]}")
    [ "$what" = pairs ] && args+=(--script "$work/pairs.script")
    "$game" --window "$size" --renderer software "${args[@]}" >/dev/null 2>&1 &
    pid=$!
    sleep 12
    rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
    groups "$pid" >"$work/$c-$run.groups"
    echo "$rss $run" >>"$work/$c.rss"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done
  median=$(sort -n "$work/$c.rss" | awk '{v[NR] = $0} END {print v[int((NR + 1) / 2)]}')
  printf '%s %s: VmRSS %s KiB (runs: %s)\n' "$size" "$what" "${median% *}" "$(sort -n "$work/$c.rss" | cut -d' ' -f1 | tr '\n' ' ')"
  head -n 16 "$work/$c-${median#* }.groups" | awk '{printf "    %6d %s\n", $1, $2}'
done
