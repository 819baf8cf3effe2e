#!/usr/bin/env bash
# tira and tira-updater as a screen reader meets them: on an X server of their own
# (Xvfb), with a private session bus and the accessibility bus on it (at-spi2-core's
# launcher, found by Qt under org.a11y.Bus), another process reads their windows over
# AT-SPI (python3-pyatspi, tests/app/atspi_reader.py). The main window shows its page
# buttons, its profile bar, the shown page's controls and its bottom row with their
# roles and names; "Apply" pressed through its AT-SPI action writes the five profiles
# into the virtual mouse and activates the current one. The updater's OK pressed the
# same way writes the firmware (the mouse then runs the package's version), and its OK
# on the result screen ends it.
# Usage: screen_reader_test.sh TIRA TIRA_UPDATER TIRACTL FIRMWARE_SAMPLES
set -euo pipefail
tira=$1 updater=$2 tiractl=$3 samples=$4
here=$(dirname "$0")
source "$here/../support/sandbox.sh"
sandbox_begin
fail() {
  echo "FAIL: $*" >&2
  for log in tira.log updater.out; do [ -f "$work/$log" ] && cat "$work/$log" >&2; done
  exit 1
}

# The launcher comes with at-spi2-core, where Debian puts it or on the PATH.
launcher=$(command -v at-spi-bus-launcher || true)
[ -n "$launcher" ] || [ ! -x /usr/libexec/at-spi-bus-launcher ] || launcher=/usr/libexec/at-spi-bus-launcher
[ -n "$launcher" ] || { echo "at-spi2-core is not installed"; exit 77; }
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { echo "dbus-daemon is not installed"; exit 77; }
# pyatspi is a package of the system's Python, which may not be the first on the PATH.
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || { echo "python3-pyatspi is not installed"; exit 77; }
sandbox_xvfb

exec 4>"$work/bus"
dbus-daemon --session --nofork --print-address=4 >/dev/null 2>&1 & pids+=("$!")
wait_for "[ -s '$work/bus' ]" "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS; DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
# The accessibility bus, started here rather than on a program's first call for it;
# its registry is started on that bus when first asked for.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 & pids+=("$!")
bus_named() {
  local reply
  reply=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) || return 1
  [[ $reply == *"boolean true"* ]]
}
wait_for bus_named "the accessibility bus did not start"
# Qt serves its accessible tree on that bus when told to, as a desktop with a screen
# reader running tells it through org.a11y.Status.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reader() { "$python" "$here/atspi_reader.py" "$@"; }

"$tira" --device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data" --trace "$work/trace.jsonl" \
  >"$work/tira.log" 2>&1 & tira_pid=$!; pids+=("$tira_pid")
timeout 20 xdotool search --sync --onlyvisible --name '^TIRA$' >/dev/null || fail "no TIRA window"
reader tree main || fail "the main window's accessible tree"
# A pop-up read from outside: the reset warning is an alert with its words; Cancel closes it.
reader press TIRA "Reset to Default" || fail "Reset to Default could not be pressed over AT-SPI"
reader popup TIRA "Reset to Default" alert "All five profiles go back to their defaults" || fail "the reset warning as read"
reader press TIRA Cancel "Reset to Default" || fail "the warning's Cancel could not be pressed over AT-SPI"
reader press TIRA Apply || fail "Apply could not be pressed over AT-SPI"
# Ten halves of settings images (report 0x61), then the activation (0x60, command 4).
wait_for "grep -q '\"dir\":\"set\",\"id\":96,\"hex\":\"6004' '$work/trace.jsonl' 2>/dev/null" "Apply sent no activation"
halves=$(grep -c '"dir":"set","id":97,' "$work/trace.jsonl" || true)
[ "$halves" = 10 ] || fail "the mouse got $halves image halves, not 10"
grep -q '"dir":"set","id":96,"hex":"600400000000' "$work/trace.jsonl" || fail "no activation of profile 1"
kill "$tira_pid"
wait_for '! kill -0 "$tira_pid" 2>/dev/null' "tira did not end on SIGTERM"

mouse=(--device "sim:$work/updated.state" --clock virtual --data-dir "$work/updater")
log=$work/updater/Log/PEMLALog.log
"$updater" "${mouse[@]}" --package "$samples/long" >"$work/updater.out" 2>&1 & updater_pid=$!; pids+=("$updater_pid")
timeout 20 xdotool search --sync --onlyvisible --name '^TIRA Updater$' >/dev/null || fail "no updater window"
reader tree updater || fail "the updater's accessible tree"
reader press "TIRA Updater" OK || fail "the offer's OK could not be pressed over AT-SPI"
# The bootloader's four answers: echo, information, start, complete.
wait_for '[ "$(grep -c HC_OK "$log" 2>/dev/null)" = 4 ]' "the update did not complete" 20
# The result screen's OK (until the mouse is back, its "Update Completed" screen has
# none shown: the reader waits for it) ends the program.
reader press "TIRA Updater" OK || fail "the result screen's OK could not be pressed over AT-SPI"
wait_for '! kill -0 "$updater_pid" 2>/dev/null' "OK on the result screen did not end the updater"
wait "$updater_pid" || fail "the updater ended with an error"
"$tiractl" "${mouse[@]}" sim status >"$work/status.out" || fail "tiractl sim status failed"
grep -q "firmware 3.12" "$work/status.out" || fail "the mouse does not run 3.12: $(cat "$work/status.out")"
echo PASS
