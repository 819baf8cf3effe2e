#!/usr/bin/env bash
# tira following the application in front, on an X server and window manager of its own
# (Xvfb, openbox): with a rule for a Steam game (set by tiractl before the start), two
# real windows brought to the front in turn with xdotool make it activate the game's
# profile and then the chosen one, and the mouse's trace shows those two activations
# and nothing else from the first on.
# Usage: follow_window_test.sh TIRA TIRACTL FOCUS_TEST_WINDOW
set -euo pipefail
tira=$1 tiractl=$2 test_window=$3
source "$(dirname "$0")/../support/sandbox.sh"
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/tira.log" ] && cat "$work/tira.log" >&2
  [ -f "$work/trace.jsonl" ] && grep '"dir":"set"' "$work/trace.jsonl" | cut -c1-90 >&2
  exit 1
}
sandbox_begin
sandbox_xvfb 1024x768x24
sandbox_window_manager
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system

sandbox_test_window "$test_window" game --class game.exe steam_app_570
sandbox_test_window "$test_window" other --class xterm XTerm

data=$work/data
"$tiractl" --data-dir "$data" app add steam_app_570 3 >/dev/null || fail "tiractl app add"
args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$data")
"$tira" "${args[@]}" --trace "$work/trace.jsonl" >"$work/tira.log" 2>&1 & tira_pid=$!; pids+=("$tira_pid")
timeout 20 xdotool search --sync --onlyvisible --name '^TIRA$' >/dev/null || fail "no TIRA window"
# Its first look at the mouse's profile (command 3): the chosen profile until an Apply.
wait_for "grep -q '\"dir\":\"set\",\"id\":96,\"hex\":\"6003' '$work/trace.jsonl' 2>/dev/null" "tira did not look at the mouse"

sets() { grep '"dir":"set"' "$work/trace.jsonl" | sed 's/.*"hex":"\(.\{12\}\).*/\1/'; }
activations() { sets | grep -c '^6004' || true; }
xdotool windowactivate "$(cat "$work/game")"
wait_for '[ "$(activations)" -ge 1 ]' "the game in front activated nothing"
xdotool windowactivate "$(cat "$work/other")"
wait_for '[ "$(activations)" -ge 2 ]' "the other window in front activated nothing"
sleep 1 # anything more would come within the settling time, and then some
from_first=$(sets | sed -n '/^6004/,$p')
expected=$'600400000002\n600400000000'
[ "$from_first" = "$expected" ] || fail "the mouse got, from the first activation on:
$from_first
and not the game's profile 3 (index 2), then the chosen profile 1 (index 0)"

"$tira" "${args[@]}" --quit || fail "--quit was not answered"
wait_for '! kill -0 "$tira_pid" 2>/dev/null' "tira did not end after --quit"
wait "$tira_pid" || fail "tira ended with an error"
echo PASS
