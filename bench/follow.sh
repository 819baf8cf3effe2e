#!/usr/bin/env bash
# Following the application in front, on an X server and window manager of its own
# (Xvfb, openbox), with the virtual mouse on the real clock:
#   - the switch latency: from a window brought to the front (xdotool windowactivate) to
#     the activation report the mouse gets (its trace's time, the steady clock), for
#     ROUNDS windows in turn; it holds the 250 ms the focus change settles for;
#   - the CPU time used in 10 s while hidden in the tray with the watcher on and a rule.
# Usage: bench/follow.sh [build/bin] [ROUNDS]
# Needs Xvfb, openbox, xdotool, xprop and python3 (its monotonic clock is the steady clock).
set -euo pipefail
bin=${1:-build/bin}
rounds=${2:-10}
source "$(dirname "$0")/../tests/support/sandbox.sh"
fail() { echo "FAIL: $*" >&2; [ -f "$work/tira.log" ] && cat "$work/tira.log" >&2; exit 1; }
sandbox_begin
sandbox_xvfb 1024x768x24
sandbox_window_manager
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system

sandbox_test_window "$bin/focus_test_window" game --class game.exe steam_app_570
sandbox_test_window "$bin/focus_test_window" other --class xterm XTerm
data=$work/data
"$bin/tiractl" --data-dir "$data" app add steam_app_570 3 >/dev/null
args=(--device "sim:$work/mouse.state" --data-dir "$data")
"$bin/tira" "${args[@]}" --trace "$work/trace.jsonl" >"$work/tira.log" 2>&1 & pid=$!; pids+=("$pid")
timeout 20 xdotool search --sync --onlyvisible --name '^TIRA$' >/dev/null || fail "no TIRA window"
sleep 2

# Each round brings the next window to the front and waits for the activation's line.
# A switch holds the mouse for its 1.5 s pause, so the rounds are 2 s apart.
python3 - "$work/trace.jsonl" "$(cat "$work/game")" "$(cat "$work/other")" "$rounds" <<'PY'
import json, subprocess, sys, time
trace, game, other, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
def activations():
    with open(trace) as f:
        return [json.loads(l)["t"] for l in f if '"dir":"set"' in l and '"hex":"6004' in l]
seen = len(activations())
lower, upper = [], []
for n in range(rounds):
    before = time.monotonic() * 1000
    subprocess.run(["xdotool", "windowactivate", game if n % 2 == 0 else other], check=True)
    after = time.monotonic() * 1000
    deadline = time.monotonic() + 5
    while len(activations()) <= seen:
        if time.monotonic() > deadline: sys.exit("no activation in round %d" % (n + 1))
        time.sleep(0.001)
    sent = activations()[seen]
    seen += 1
    upper.append(sent - before)
    lower.append(sent - after)
    time.sleep(2)
upper.sort(); lower.sort()
median = lambda v: v[len(v) // 2]
print("switch latency over %d focus changes: median %.0f ms, %.0f-%.0f ms "
      "(from xdotool's return: median %.0f ms, %.0f-%.0f ms)"
      % (rounds, median(upper), upper[0], upper[-1], median(lower), lower[0], lower[-1]))
PY

"$bin/tira" "${args[@]}" --quit >/dev/null
wait "$pid" || true

"$bin/tira" "${args[@]}" --hidden >"$work/hidden.log" 2>&1 & pid=$!; pids+=("$pid")
sleep 3 # start-up work is not idle cost
# tira says at start when the desktop tells it nothing ("... is not followed: WHY").
if grep -q "is not followed" "$work/hidden.log"; then fail "the watcher is not on: $(cat "$work/hidden.log")"; fi
# Nanoseconds on the CPU, summed over the process's threads.
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
before=$(cpu)
sleep 10
after=$(cpu)
idle_us=$(( (after - before) / 1000 ))
"$bin/tira" "${args[@]}" --quit >/dev/null
wait "$pid" || true
echo "CPU while hidden for 10 s with the watcher on: $((idle_us / 1000)).$(printf %03d $((idle_us % 1000))) ms (target 5 ms)"
