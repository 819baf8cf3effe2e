#!/usr/bin/env bash
# tira in a real window on an X server of its own (Xvfb), as a user meets it: the
# window comes up on the virtual mouse, a real X click on Apply writes the five
# profiles into the mouse and activates the current one, the mouse unplugged and
# plugged in again by another program (tiractl) reaches the running window, the
# window in front follows the profile button pressed from there, a profile menu works
# where a person clicks it and opens its dialog over the moved window, and `tira --quit`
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
# The files are saved while the mouse takes its pauses, which the virtual clock makes
# instant: the last of them may land just after the activation.
for k in 1 2 3 4 5; do wait_for "[ -f '$work/data/Profiles/Default$k.profile' ]" "Default$k.profile not saved"; done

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

# A profile menu, worked where a person works it, on a window moved away from where it
# opened: the menu is the fixed-width one, where the kit lays it out under its button;
# a real click at the visible centre of "Rename", its first item, opens the rename
# dialog centred over the window; the name typed into its field is saved by "Save
# current settings", chosen with the arrow keys and Enter.
xdotool windowmove "$window" 140 70
geometry() { eval "$(xdotool getwindowgeometry --shell "$1" | sed "s/^/$2_/")"; }
moved() { geometry "$window" MAIN; [ "$MAIN_X" = 140 ] && [ "$MAIN_Y" = 70 ]; }
wait_for moved "the window did not move"
click "$window" Main "Profile2 menu"
menus() { xdotool search --onlyvisible --name '^menu$' 2>/dev/null || true; }
wait_for '[ -n "$(menus)" ]' "the profile menu did not open"
menu=$(menus)
menu=${menu%%$'\n'*}
geometry "$menu" MENU
read -r menu_x menu_y menu_width menu_height <<<"$(where Main "Profile2 menu" --menu 6)"
[ "$MENU_WIDTH" = "$menu_width" ] && [ "$MENU_HEIGHT" = "$menu_height" ] ||
  fail "the profile menu is ${MENU_WIDTH}x$MENU_HEIGHT, not ${menu_width}x$menu_height"
[ "$((MENU_X - MAIN_X))" = "$menu_x" ] && [ "$((MENU_Y - MAIN_Y))" = "$menu_y" ] ||
  fail "the profile menu opened at $((MENU_X - MAIN_X)),$((MENU_Y - MAIN_Y)) in the window, not at $menu_x,$menu_y"
click "$window" Main "Profile2 menu" --menu 6 --item 1
renames=$(timeout 10 xdotool search --sync --onlyvisible --name '^Rename Profile$') || fail "Rename opened no dialog"
rename=${renames%%$'\n'*}
geometry "$rename" POP
dx=$(( (POP_X + POP_WIDTH / 2) - (MAIN_X + MAIN_WIDTH / 2) )); dy=$(( (POP_Y + POP_HEIGHT / 2) - (MAIN_Y + MAIN_HEIGHT / 2) ))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the rename dialog at $POP_X,$POP_Y is not over the window at $MAIN_X,$MAIN_Y"
click "$rename" ReName "Profile name"
xdotool type Sniper
xdotool key Return
wait_for '[ -z "$(xdotool search --onlyvisible --name "^Rename Profile$" 2>/dev/null || true)" ]' "Enter did not close the rename dialog"
click "$window" Main "Profile2 menu"
wait_for '[ -n "$(menus)" ]' "the profile menu did not open again"
xdotool key Down Down Return
saved() {
  local shown
  shown=$("$tiractl" profile show "$work/data/Profiles/Default2.profile" 2>/dev/null) || return 1
  [[ $shown == *'"name": "Sniper"'* ]]
}
wait_for saved "Save current settings, chosen with the keys, did not save the new name"

# Put away a second time: not said again.
click "$window" Main Cancel
wait_for '! shown' "Cancel did not put the window away" 5
[ "$(told)" = 1 ] || fail "putting the window away was said more than once"

"$tira" "${args[@]}" --quit || fail "--quit was not answered"
wait_for '! kill -0 "$tira_pid" 2>/dev/null' "tira did not end after --quit"
wait "$tira_pid" || fail "tira ended with an error"
echo PASS
