#!/usr/bin/env bash
# tira-updater in a real window on an X server of its own (Xvfb), as a user meets it:
# the window comes up centred on the update offer for the virtual mouse and a sample
# package, a real X click on OK writes the firmware, OK on the result screen ends the
# program, and the virtual mouse then runs the package's version. Without a mouse the
# search is seen, and Cancel or SIGTERM ends it at once.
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

# Without a mouse, in real time: the search for its bootloader (up to five minutes) is
# seen, on "12 Searching" after its notice, and Cancel there or a SIGTERM ends it at once.
"$tiractl" --device "sim:$work/gone.state" sim unplug 2>/dev/null || fail "tiractl sim unplug"
notices() { xdotool search --onlyvisible --name '^TIRA Firmware Updater Software$' 2>/dev/null || true; }
search() {
  local out=$work/search-$1.out boxes box
  "$updater" --device "sim:$work/gone.state" --data-dir "$work/data-$1" --package "$samples/long" >"$out" 2>&1 &
  pid=$!
  pids+=("$pid")
  boxes=$(timeout 20 xdotool search --sync --onlyvisible --name '^TIRA Firmware Updater Software$') ||
    fail "no notice of the search"
  box=${boxes%%$'\n'*}
  # The window shows under its notice already.
  windows=$(xdotool search --onlyvisible --name '^TIRA Updater$') || fail "no window during the search"
  window=${windows%%$'\n'*}
  # Enter on the notice, the pointer over it (without a window manager the keys go where
  # the pointer is).
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT / 2)) key Return
  wait_for '[ -z "$(notices)" ]' "the notice did not close"
  # The search goes on behind it: still under way a second later, with its window shown.
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the updater did not search"
  xdotool search --onlyvisible --name '^TIRA Updater$' >/dev/null || fail "no window after the notice"
}
ended_soon() {
  wait_for '! kill -0 "$pid" 2>/dev/null' "the updater did not end at once ($1)" 3
  wait "$pid" || fail "the updater ended with an error ($1)"
  grep -q "stopped before anything was written to the mouse" "$work/data-$1/Log/PEMLALog.log" ||
    fail "the log does not say the search stopped ($1)"
}
search sigterm
kill -TERM "$pid"
ended_soon sigterm
grep -q "SIGTERM received; the updater ends" "$work/data-sigterm/Log/PEMLALog.log" || fail "the log does not name SIGTERM"
search cancel
click "$window" "12 Searching" cancel
ended_soon cancel
echo PASS
