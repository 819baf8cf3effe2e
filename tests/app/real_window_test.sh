#!/usr/bin/env bash
# tira in a real window on an X server of its own (Xvfb), as a user meets it: the
# window comes up on the virtual mouse, a real X click on Apply writes the five
# profiles into the mouse and activates the current one, the mouse unplugged and
# plugged in again by another program (tiractl) reaches the running window, the
# window in front follows the profile button pressed from there, and `tira --quit`
# ends it.
set -euo pipefail
tira=$1
tiractl=$2
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
sandbox_xvfb
fail() { echo "FAIL: $*" >&2; [ -f "$work/tira.log" ] && cat "$work/tira.log" >&2; exit 1; }

args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data")
"$tira" "${args[@]}" --trace "$work/trace.jsonl" >"$work/tira.log" 2>&1 & tira_pid=$!; pids+=("$tira_pid")

windows=$(timeout 20 xdotool search --sync --onlyvisible --name '^TIRA$') || fail "no TIRA window"
window=${windows%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 596 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 800x596"
click "$window" Main Apply

# Ten halves of settings images (report 0x61), then the activation (0x60, command 4).
wait_for "grep -q '\"dir\":\"set\",\"id\":96,\"hex\":\"6004' '$work/trace.jsonl' 2>/dev/null" "Apply sent no activation"

halves=$(grep -c '"dir":"set","id":97,' "$work/trace.jsonl" || true)
[ "$halves" = 10 ] || fail "the mouse got $halves image halves, not 10"
grep -q '"dir":"set","id":96,"hex":"600400000000' "$work/trace.jsonl" || fail "no activation of profile 1"
for k in 1 2 3 4 5; do [ -f "$work/data/Profiles/Default$k.profile" ] || fail "Default$k.profile not saved"; done

# Cancel puts the window away into the tray; it then sends no reports of its own.
# Unplugged and plugged in again from another process, the mouse is read anew (its
# firmware version, command 0x02) all the same.
click "$window" Main Cancel
# (The Apply's notice box, which the desktop here gets for the pointer settings it
# cannot take, is titled TIRA too.)
shown() { local ids; ids=$(xdotool search --onlyvisible --name '^TIRA$') && grep -qx "$window" <<<"$ids"; }
wait_for '! shown' "Cancel did not put the window away" 5
# This X server has no tray to bring the window back from: a box says once how to show
# it again and how to end the program, and stays until it is read.
told() { grep -c "keeps running without a window" "$work/tira.log" || true; }
wait_for '[ "$(told)" = 1 ]' "putting the window away without a tray was not said" 5
boxes() { local ids id; ids=$(xdotool search --onlyvisible --name '^TIRA$' 2>/dev/null) || return 0
  for id in $ids; do [ "$id" = "$window" ] || echo "$id"; done; }
[ -n "$(boxes)" ] || fail "no box says how to show the window again"
reads() { grep -c '"dir":"set","id":96,"hex":"6002' "$work/trace.jsonl" || true; }
before=$(reads)
sim=("$tiractl" --device "sim:$work/mouse.state" --clock virtual)
"${sim[@]}" sim unplug 2>/dev/null || fail "tiractl sim unplug"
"${sim[@]}" sim set-version 1.30 2>/dev/null || fail "tiractl sim set-version"
"${sim[@]}" sim plug 2>/dev/null || fail "tiractl sim plug"
wait_for '[ "$(reads)" -gt "$before" ]' "the running window did not see the mouse plugged in again"

# Shown again by a second start, in front, the window follows the profile button
# pressed from another process (it looks at the active profile, command 0x03, every
# 2 s while it is the active window): the next Apply activates profile 3.
"$tira" "${args[@]}" || fail "a second start did not reach the first"
wait_for shown "a second start did not show the window" 5
xdotool mousemove --window "$window" 400 300 click 1
"${sim[@]}" sim press-profile 3 2>/dev/null || fail "tiractl sim press-profile"
looks() { grep -c '"dir":"set","id":96,"hex":"6003' "$work/trace.jsonl" || true; }
seen=$(looks)
# A look starts only once the one before has been answered in the window: after two,
# the first (which saw profile 3) has been taken in.
wait_for '[ "$(looks)" -gt "$((seen + 1))" ]' "the window in front did not look at the active profile" 8
activations() { grep -c '"dir":"set","id":96,"hex":"6004' "$work/trace.jsonl" || true; }
before=$(activations)
click "$window" Main Apply
wait_for '[ "$(activations)" -gt "$before" ]' "the second Apply sent no activation"
# The activation carries the profile's index in its sixth byte.
last_activation=$(grep '"dir":"set","id":96,"hex":"6004' "$work/trace.jsonl" | tail -n1)
[[ $last_activation == *'"hex":"600400000002'* ]] || fail "the window did not follow the mouse to profile 3"

# Put away a second time: not said again.
click "$window" Main Cancel
wait_for '! shown' "Cancel did not put the window away" 5
[ "$(told)" = 1 ] || fail "putting the window away was said more than once"

"$tira" "${args[@]}" --quit || fail "--quit was not answered"
wait_for '! kill -0 "$tira_pid" 2>/dev/null' "tira did not end after --quit"
wait "$tira_pid" || fail "tira ended with an error"
echo PASS
