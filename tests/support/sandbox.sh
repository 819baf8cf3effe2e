# Sourced by the tests that run the programs as processes: a folder of their own that
# goes at the end with every process started, and no bus of the machine's (logind must
# not be asked; without an address libdbus would try to autolaunch a session bus for
# the X display, which fails here and leaks under the sanitizers).
#
#   sandbox_begin          $work, $pids, the clean-up, $XDG_RUNTIME_DIR, the buses
#   sandbox_xvfb [SCREEN]  an X server of its own (exits 77 without Xvfb or xdotool)
#   sandbox_window_manager a window manager (openbox) on it, there once it says so on the
#                          root window (exits 77 without openbox)
#   sandbox_test_window PROGRAM NAME OPTIONS...
#                          a window of the focus tests' own (PROGRAM is focus_test_window,
#                          run with --stay OPTIONS) that the window manager manages; its
#                          id in $work/NAME
#   wait_for CONDITION WHAT [SECONDS]
#                          polls CONDITION (a shell command line) every 0.1 s until it
#                          holds; after SECONDS (default 10) fails the test with WHAT
#   where WINDOW CONTROL   the centre "X Y" of a control in the window a person sees
#                          it in, from the layout tables (tira_gallery --where, whose
#                          path the test gets in $TIRA_WHERE)
#   click WINDOW_ID WINDOW CONTROL
#                          a real X click at that centre
#
# A process the test starts goes into pids (pids+=("$!")) to be killed at the end. A
# test defines fail() before it calls these.

sandbox_cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true; done
  rm -rf "$work"
  exit "$status"
}

sandbox_begin() {
  work=$(mktemp -d)
  pids=()
  trap sandbox_cleanup EXIT
  export XDG_RUNTIME_DIR=$work/run
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
  mkdir -m 700 "$work/run"
}

sandbox_xvfb() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed"; exit 77
  fi
  # The server picks a free display and writes its number to the descriptor.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 & pids+=("$!")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE
}

sandbox_window_manager() {
  if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
    echo "openbox or xprop is not installed"; exit 77
  fi
  # Its configuration and cache are the test's, not the user's.
  XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >/dev/null 2>&1 & pids+=("$!")
  # It names its check window before it takes windows to manage (one mapped in between
  # may stay unmanaged), and its list of clients after: that is the sign it is ready.
  wait_for "xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'" \
    "openbox did not start"
}

sandbox_test_window() {
  local program=$1 name=$2; shift 2
  "$program" --stay "$@" >"$work/$name" & pids+=("$!")
  wait_for "[ -s '$work/$name' ]" "the test window $name did not start"
  # Activating a window the window manager does not manage yet would do nothing. Openbox
  # now and then passes over a window that comes just as it starts: it is asked again.
  local id; id=$(cat "$work/$name")
  managed() { xprop -id "$id" WM_STATE | grep -q 'Normal'; }
  for _ in $(seq 10); do managed && break; sleep 0.1; done
  managed || xdotool windowmap "$id"
  wait_for managed "openbox does not manage $name"
}

wait_for() {
  local tenths=$(( ${3:-10} * 10 ))
  for _ in $(seq "$tenths"); do eval "$1" && return 0; sleep 0.1; done
  eval "$1" && return 0
  fail "$2"
}

where() {
  [ -n "${TIRA_WHERE:-}" ] || fail "TIRA_WHERE does not name tira_gallery"
  "$TIRA_WHERE" --where "$1" "$2" || fail "no control \"$2\" in the layout of \"$1\""
}

click() {
  local point
  point=$(where "$2" "$3") || fail "no point for \"$3\" in \"$2\""
  xdotool mousemove --window "$1" ${point% *} ${point#* } click 1
}
