#!/usr/bin/env bash
# Start-up cost of the configuration program, on an X server of its own (Xvfb):
#   - time from launch to the main window being mapped (tira), best of RUNS;
#   - peak resident memory (VmHWM) of a shown window after it settled;
#   - CPU time used in 10 s while hidden in the tray (tira --hidden).
# Usage: bench/startup.sh [build/bin/tira] [RUNS]
# Needs Xvfb, xev (x11-utils) and xdotool. Uses the virtual mouse on virtual time.
# The window's mapping is heard as an event by one X client that listens from before the
# launch (xev on the root window): polling the server with a new client in a tight loop
# slowed the start being measured and made the server refuse the program's connection.
set -euo pipefail
tira=${1:-build/bin/tira}
runs=${2:-5}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=("$!")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"
args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data")

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# Top-level windows mapped on the server, one "MapNotify" block per window; the block's
# second line names the window ("event 0x..., window 0x..., override NO").
coproc XEV { exec stdbuf -oL xev -root -event substructure 2>/dev/null; }
sleep 0.2 # xev has connected and listens
pids+=("$XEV_PID")
# Waits until the program's main window is mapped; fails when the program ends first.
await_window() {
  local line map=""
  while kill -0 "$pid" 2>/dev/null; do
    IFS= read -r -t 0.05 line <&"${XEV[0]}" || continue
    if [[ $line == MapNotify* ]]; then
      map=1
    elif [ -n "$map" ] && [[ $line =~ window\ (0x[0-9a-f]+), ]]; then
      map=""
      [ "$(xdotool getwindowname "${BASH_REMATCH[1]}" 2>/dev/null)" = TIRA ] && return 0
    fi
  done
  return 1
}

best=""
for run in $(seq "$runs"); do
  start=$(now_ms)
  "$tira" "${args[@]}" >/dev/null 2>"$work/tira.log" & pid=$!; pids+=("$pid")
  await_window || { echo "tira ended early:" >&2; cat "$work/tira.log" >&2; exit 1; }
  took=$(( $(now_ms) - start ))
  [ -z "$best" ] || [ "$took" -lt "$best" ] && best=$took
  echo "run $run: window mapped after $took ms"
  if [ "$run" = "$runs" ]; then
    sleep 2
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  fi
  "$tira" "${args[@]}" --quit >/dev/null
  wait "$pid" || true
done

"$tira" "${args[@]}" --hidden >/dev/null 2>&1 & pid=$!; pids+=("$pid")
sleep 2 # start-up work is not idle cost
# Nanoseconds on the CPU, summed over the process's threads.
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
before=$(cpu)
sleep 10
after=$(cpu)
idle_us=$(( (after - before) / 1000 ))
hidden_hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
"$tira" "${args[@]}" --quit >/dev/null
wait "$pid" || true

echo "launch to mapped window: best $best ms of $runs runs (target 80 ms)"
echo "peak resident memory: shown $((hwm / 1024)) MiB, hidden $((hidden_hwm / 1024)) MiB (target 70 MiB)"
echo "CPU while hidden for 10 s: $((idle_us / 1000)).$(printf %03d $((idle_us % 1000))) ms (target 5 ms)"
