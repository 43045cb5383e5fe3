# Sourced by bench/run.sh and bench/turn.sh: how it runs the programs it measures. Every run goes through these; a
# run that fails stops the bench with what the program said. They use $work (the scratch folder) and
# pin (the command that pins a run to the chosen cores, or none).

# The steps before the runs say nothing unless they fail.
quietly() { # what command...
  local what=$1 said
  shift
  said=$("$@" 2>&1) || { echo "$0: $what failed:" >&2; echo "$said" | tail -n 30 >&2; exit 1; }
}

# Every measured program runs through these. A run that fails stops the bench: what it was, how it
# ended, and the end of what it said.
failed() { # what status log
  echo "$0: $1 failed (exit status $2):" >&2
  local said
  for said in "$3.err" "$3"; do [ ! -s "$said" ] || tail -n 20 "$said" >&2; done
  exit 1
}
runs_done=0
play() { # what program args...: a run in the foreground, its output kept in $work/log<n>
  local what=$1 log=$work/log$((runs_done += 1)) status=0
  shift
  "${pin[@]}" "$@" >"$log" 2>"$log.err" || status=$?
  [ "$status" = 0 ] || failed "$what" "$status" "$log"
}
started_pid=""
started_log=""
start() { # what program args...: a run in the background; started_pid and started_log say which
  started_log=$work/log$((runs_done += 1))
  shift
  "${pin[@]}" "$@" >"$started_log" 2>"$started_log.err" &
  started_pid=$!
}
alive() { # what pid log: stops the bench when the run has already ended
  if ! kill -0 "$2" 2>/dev/null; then
    local status=0
    wait "$2" || status=$?
    failed "$1 (ended before it was measured)" "$status" "$3"
  fi
}
stop() { # what pid log: ends a run that was to go on until stopped
  alive "$@"
  kill "$2"
  wait "$2" 2>/dev/null || true
}
finish() { # what pid log: waits for a run that ends by itself
  local status=0
  wait "$2" || status=$?
  [ "$status" = 0 ] || failed "$1" "$status" "$3"
}

# What the runs read and how their figures are summed up.
rss_mib() { awk '/VmRSS/ {printf "%.1f\n", $2 / 1024}' /proc/"$1"/status; }
# peak_rss WHAT PID LOG: the highest resident memory (MiB) of a running game over 3.5 s, 8 s after its start
# (its run stops the bench if it ends meanwhile).
peak_rss() {
  sleep 8
  local most=0
  for _ in $(seq 35); do
    alive "$1" "$2" "$3"
    most=$(echo "$most $(rss_mib "$2")" | awk '{print ($2 > $1) ? $2 : $1}')
    sleep 0.1
  done
  echo "$most"
}
# "median [min-max]" of the numbers on stdin.
summary() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) {print "-"; exit} m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
  if (NR == 1) printf "%.3g", m; else printf "%.3g [%.3g-%.3g]", m, v[1], v[NR]}'; }
# The p-th percentile (0-100) of the numbers on stdin.
percentile() { sort -g | awk -v p="$1" '{v[NR] = $1} END {if (NR == 0) {print 0; exit} i = int(NR * p / 100 + 0.999); if (i < 1) i = 1; if (i > NR) i = NR; print v[i]}'; }
