#!/usr/bin/env bash
# Runs the X11 key source test on an X server of its own (Xvfb), typing with xdotool.
set -euo pipefail
test_binary=$1
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed"; exit 77
fi
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  local status=$?
  if [ -n "$xvfb_pid" ]; then { kill -9 "$xvfb_pid" && wait "$xvfb_pid"; } 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# The server picks a free display and writes its number to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 & xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -m 700 "$work/run"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$test_binary"
