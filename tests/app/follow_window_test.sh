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
source "$(dirname "$0")/../support/follow_trace.sh"
sandbox_begin
sandbox_xvfb 1024x768x24
sandbox_window_manager
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system

sandbox_test_window "$test_window" game --class game.exe steam_app_570
sandbox_test_window "$test_window" other --class xterm XTerm

data=$work/data
"$tiractl" --data-dir "$data" app add steam_app_570 3 >/dev/null || fail "tiractl app add"
follow_start "$tira" --device "sim:$work/mouse.state" --clock virtual --data-dir "$data"
tira_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^TIRA$') || fail "no TIRA window"
tira_window=${tira_window%%$'\n'*}
# openbox gives a new window the focus a moment after it is mapped: a window brought to
# the front before that (a slow start, a loaded machine) would lose the front to TIRA
# within the settling time, and rightly switch nothing.
wait_for '[ "$(xdotool getactivewindow 2>/dev/null)" = "$tira_window" ]' "the TIRA window never came to the front" 20
follow_focus_asking_twice 1 xdotool windowactivate "$(cat "$work/game")"
follow_focus_asking_twice 2 xdotool windowactivate "$(cat "$work/other")"
follow_expect $'600400000002\n600400000000' "the game's profile 3 (index 2), then the chosen profile 1 (index 0)"
follow_quit
echo PASS
