#!/usr/bin/env bash
# tira following the application in front on a headless Sway of its own (Wayland, the
# compositor's list of windows): with a rule for one app id (set by tiractl before the
# start), two real Wayland windows focused in turn with swaymsg make it activate the
# rule's profile and then the chosen one, and the mouse's trace shows those two
# activations and nothing else from the first on. tira runs hidden, its toolkit offscreen:
# what is followed is the compositor's, and no window of its own in front polls the mouse.
# Usage: follow_sway_test.sh TIRA TIRACTL WAYLAND_TEST_WINDOW
set -euo pipefail
tira=$1 tiractl=$2 test_window=$3
source "$(dirname "$0")/../support/sandbox.sh"
source "$(dirname "$0")/../support/follow_trace.sh"
sandbox_begin
sandbox_sway
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system QT_QPA_PLATFORM=offscreen

window() { # APP_ID: a test window of that app id, there once Sway shows it
  "$test_window" --title "$1" --app-id "$1" >"$work/$1" & pids+=("$!")
  wait_for "grep -q mapped '$work/$1'" "the test window $1 was not shown"
}
window org.example.Game
window org.example.Other

data=$work/data
"$tiractl" --data-dir "$data" app add org.example.Game 4 >/dev/null || fail "tiractl app add"
follow_start "$tira" --device "sim:$work/mouse.state" --clock virtual --data-dir "$data" --hidden
if grep -q "is not followed" "$work/tira.log"; then fail "tira does not follow the window in front on Sway"; fi
follow_focus 1 swaymsg -q '[app_id="org.example.Game"] focus'
follow_focus 2 swaymsg -q '[app_id="org.example.Other"] focus'
follow_expect $'600400000003\n600400000000' "the game's profile 4 (index 3), then the chosen profile 1 (index 0)"
follow_quit
echo PASS
