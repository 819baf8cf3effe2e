#!/usr/bin/env bash
# tira-updater in a real window on an X server of its own (Xvfb), as a user meets it:
# the window comes up centred on the update offer for the virtual mouse and a sample
# package, a real X click on OK writes the firmware, OK on the result screen ends the
# program, and the virtual mouse then runs the package's version.
set -euo pipefail
updater=$1
tiractl=$2
samples=$3
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
sandbox_xvfb
fail() { echo "FAIL: $*" >&2; [ -f "$work/updater.out" ] && cat "$work/updater.out" >&2; exit 1; }

mouse=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data")
log=$work/data/Log/PEMLALog.log
"$updater" "${mouse[@]}" --package "$samples/long" --trace "$work/trace.jsonl" >"$work/updater.out" 2>&1 & pid=$!
pids+=("$pid")

windows=$(timeout 20 xdotool search --sync --onlyvisible --name '^TIRA Updater$') || fail "no updater window"
window=${windows%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 375 ] && [ "$HEIGHT" = 185 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 375x185"
dx=$((X - (1024 - 375) / 2)); dy=$((Y - (768 - 185) / 2))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the window at $X,$Y is not centred"

click "$window" "05 Update firmware" ok
# The bootloader's four answers: echo, information, start, complete.
wait_for '[ "$(grep -c HC_OK "$log" 2>/dev/null)" = 4 ]' "the update did not complete" 20
grep -Eq '"dir":"set","id":(128|129),' "$work/trace.jsonl" || fail "no report reached the bootloader"

# OK on "09 Successfully update" ends the program. Until the mouse is back the window
# shows "07 Update Completed", which has no OK: click again.
ok_point=$(where "09 Successfully update" ok)
clicked_out() {
  kill -0 "$pid" 2>/dev/null || return 0
  xdotool mousemove --window "$window" ${ok_point% *} ${ok_point#* } click 1 2>/dev/null || true
  sleep 0.15
  return 1
}
wait_for clicked_out "OK on the result screen did not end the updater"
wait "$pid" || fail "the updater ended with an error"

"$tiractl" "${mouse[@]}" sim status >"$work/status.out" || fail "tiractl sim status failed"
grep -q "firmware 3.12" "$work/status.out" || fail "the mouse does not run 3.12: $(cat "$work/status.out")"
echo PASS
