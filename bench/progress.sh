#!/usr/bin/env bash
# The progress screen opened from the records panel's entry on a full history (1,000 rounds of the six
# games) and on none, in a real window under Xvfb, per renderer and window size: the screen's first frame
# (where every scene's art and texts are prepared for the window) and the longest frame of the 2.5 s
# after it; and what the history adds to the stored data (the file and its last good copy).
# Targets: the full history adds no frame over 16 ms (the first frame as with no history, every later
# one under 16 ms); under 200 KB stored.
# Needs: a built game (build/brainwheel), xvfb-run. Usage: bench/progress.sh [--runs N]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
GAME=$ROOT/build/brainwheel
runs=3
if [[ ${1:-} == --runs ]]; then runs=$2; fi
[[ -x $GAME ]] || { echo "progress.sh: build the game first ($GAME is missing)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A full history: 1,000 rounds over 200 days, every game, pairs with its sizes and speeds.
python3 - "$work/history.json" <<'PY'
import datetime, json, random, sys
random.seed(1)
games = ["15", "Picture", "Para", "memories", "Number", "circle"]
sizes = ["3x2", "4x3", "4x4", "5x4"]
day0 = datetime.date(2026, 6, 1)
rounds = []
for n in range(1000):
    game = games[n % 6]
    entry = {"day": (day0 + datetime.timedelta(days=n // 5)).isoformat(), "game": game,
             "result": random.randint(20, 400) if game in ("15", "Picture", "Para") else random.randint(0, 12)}
    if game == "Para":
        entry.update(size=random.choice(sizes), speed=random.choice([0.5, 1, 2]))
        if random.random() < 0.2: entry["won"] = False
    rounds.append(entry)
with open(sys.argv[1], "w") as out:
    out.write('{"version": 1, "rounds": [\n' + ",\n".join("  " + json.dumps(r, separators=(",", ":")) for r in rounds) + "\n]}\n")
PY
printf '{"version": 1, "values": {\n  "RateMenu": {"int": 1},\n  "RateUs": {"int": 1}\n}}\n' >"$work/prefs0.json"
cat >"$work/open.script" <<'SCRIPT'
wait 5.5
press leaderbord
wait 1.2
press Progress
wait 2.5
SCRIPT

worst() { sort -g | tail -1; }
printf '| renderer | window | history | opening frame, ms | longest frame after it, ms |\n| --- | --- | --- | --- | --- |\n'
for renderer in software gpu; do
  for size in 450x720 800x1280; do
    for history in full empty; do
      opening=()
      after=()
      for run in $(seq "$runs"); do
        cp "$work/prefs0.json" "$work/prefs.json"
        rm -f "$work"/prefs.history.json*
        [[ $history == full ]] && cp "$work/history.json" "$work/prefs.history.json"
        stats=$work/stats-$renderer-$size-$history-$run.txt
        xvfb-run -a -s "-screen 0 1280x1400x24" "$GAME" --window "$size" --renderer "$renderer" \
          --prefs "$work/prefs.json" --script "$work/open.script" --frame-stats "$stats" >/dev/null 2>&1 || true
        # The screen's first frame (built in the frame before it, prepared and drawn in it), then the rest.
        opening+=("$(awk '!/^#/ && $7 == 9 {print $3 + $4 + $5; exit}' "$stats")")
        after+=("$(awk '!/^#/ && $7 == 9 && seen++ {print $3 + $4 + $5}' "$stats" | worst)")
      done
      printf '| %s | %s | %s | %s | %s |\n' "$renderer" "$size" "$history" "${opening[*]}" "${after[*]}"
    done
  done
done

# The stored data: a full history saved twice leaves the file and its last good copy.
cp "$work/prefs0.json" "$work/prefs.json"
cp "$work/history.json" "$work/prefs.history.json"
printf 'load memories\nwait 1\npress Start\nwait 4\npress 0\nwait 3.5\npress 4\nwait 3.5\npress 8\nwait 0.5\n' \
  >"$work/play.script"
"$GAME" --headless --prefs "$work/prefs.json" --script "$work/play.script" --scene 1 >/dev/null 2>&1
"$GAME" --headless --prefs "$work/prefs.json" --script "$work/play.script" --scene 1 >/dev/null 2>&1
stored=$(cat "$work"/prefs.history.json* | wc -c)
printf '\nstored history (file and last good copy, 1,000 rounds): %d KB\n' $((stored / 1024))
