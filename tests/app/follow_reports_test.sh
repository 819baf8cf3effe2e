#!/usr/bin/env bash
# tira following the application in front where the desktop's own code tells it (GNOME
# Shell's extension, Plasma's KWin script): on a GNOME Wayland session of its own
# making (a private session bus, no Shell on it), reports sent to tira's D-Bus method
# with dbus-send as the extension sends them make tira on the virtual mouse activate the
# rule's profile and then the chosen one, and nothing else from the first on (tira runs
# hidden: no window of its own in front polls the mouse). A report that is no
# application id is refused and switches nothing.
# Usage: follow_reports_test.sh TIRA TIRACTL APP_ID
set -euo pipefail
tira=$1 tiractl=$2 app_id=$3
source "$(dirname "$0")/../support/sandbox.sh"
source "$(dirname "$0")/../support/follow_trace.sh"
sandbox_begin
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { echo "dbus-daemon is not installed"; exit 77; }
exec 3>"$work/bus"
dbus-daemon --session --nofork --print-address=3 & pids+=("$!")
wait_for "[ -s '$work/bus' ]" "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS; DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system

data=$work/data
"$tiractl" --data-dir "$data" app add steam_app_570 2 >/dev/null || fail "tiractl app add"
follow_start "$tira" --device "sim:$work/mouse.state" --clock virtual --data-dir "$data" --hidden
report() { # APP_ID CLASS INSTANCE: the extension's call
  dbus-send --session --print-reply --dest="$app_id" "/${app_id//.//}/FocusReports" \
    "$app_id.FocusReports.WindowActivated" string:"$1" string:"$2" string:"$3" >/dev/null 2>"$work/send.err"
}
wait_for 'report "" "" ""' "tira does not serve its focus reports"
if report "../../bin/sh" "steam_app_570" "game.exe"; then fail "a report with a path for an id was taken"; fi
sleep 0.5 # longer than a focus change settles
[ "$(follow_activations)" -eq 0 ] || fail "a refused report switched the mouse"
follow_focus 1 report "" "steam_app_570" "game.exe"
follow_focus 2 report "org.gnome.Nautilus.desktop" "org.gnome.Nautilus" ""
follow_expect $'600400000001\n600400000000' "the game's profile 2 (index 1), then the chosen profile 1 (index 0)"
follow_quit
echo PASS
