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
#   sandbox_sway           a headless Sway of its own, software-rendered, without input
#                          devices or Xwayland; $WAYLAND_DISPLAY and $SWAYSOCK name it
#                          (exits 77 without Sway, or when it cannot start here)
#   wait_for CONDITION WHAT [SECONDS]
#                          polls CONDITION (a shell command line) every 0.1 s until it
#                          holds; after SECONDS (default 10) fails the test with WHAT
#   where WINDOW CONTROL [OPTION...]
#                          the centre "X Y" of a control in the window a person sees
#                          it in, from the layout tables (tira_gallery --where, whose
#                          path the test gets in $TIRA_WHERE; its options too: --rect,
#                          --menu COUNT [--item N] for a drop-down's menu and its items)
#   click WINDOW_ID WINDOW CONTROL [OPTION...]
#                          a real X click at that centre, given in the window's
#                          coordinates: it goes to whatever window a person sees there
#                          (an open menu over the window)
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
  # A loaded machine (the suite runs beside builds) can take seconds to start it.
  wm_ready() {
    local props
    props=$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST 2>/dev/null) || return 1
    [[ $props == *$'\n_NET_CLIENT_LIST(WINDOW)'* || $props == '_NET_CLIENT_LIST(WINDOW)'* ]]
  }
  wait_for wm_ready "openbox did not start" 30
}

sandbox_sway() {
  if ! command -v sway >/dev/null || ! command -v swaymsg >/dev/null; then
    echo "sway is not installed"; exit 77
  fi
  # Sway refuses to run as root: there it runs as nobody, in a folder of nobody's; the
  # test's own clients (root) reach its sockets all the same.
  local run=$work/sway as_user=()
  mkdir -m 700 "$run"
  if [[ $(id -u) -eq 0 ]]; then
    command -v setpriv >/dev/null || { echo "setpriv is missing: cannot run Sway as a user"; exit 77; }
    chmod o+x "$work"
    chown nobody "$run"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  fi
  cat > "$work/sway.config" <<CONFIG
xwayland disable
exec 'echo "\$WAYLAND_DISPLAY \$SWAYSOCK" > $run/ready.tmp && mv $run/ready.tmp $run/ready'
CONFIG
  chmod a+r "$work/sway.config"
  (unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
   cd "$run" && exec env XDG_RUNTIME_DIR="$run" HOME="$run" WLR_BACKENDS=headless WLR_RENDERER=pixman \
     WLR_LIBINPUT_NO_DEVICES=1 "${as_user[@]}" sway -c "$work/sway.config") >"$work/sway.log" 2>&1 & pids+=("$!")
  for _ in $(seq 100); do [ -s "$run/ready" ] && break; sleep 0.1; done
  if [ ! -s "$run/ready" ]; then
    echo "Sway cannot start here:"; tail -n 5 "$work/sway.log"; exit 77
  fi
  local display socket
  read -r display socket < "$run/ready"
  export WAYLAND_DISPLAY=$run/$display SWAYSOCK=$socket XDG_SESSION_TYPE=wayland
  unset DISPLAY
}

sandbox_test_window() {
  local program=$1 name=$2; shift 2
  "$program" --stay "$@" >"$work/$name" & pids+=("$!")
  wait_for "[ -s '$work/$name' ]" "the test window $name did not start"
  # Activating a window the window manager does not manage yet would do nothing. Openbox
  # now and then passes over a window that comes just as it starts: it is asked again.
  local id; id=$(cat "$work/$name")
  managed() { [[ $(xprop -id "$id" WM_STATE 2>/dev/null) == *Normal* ]]; }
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
  "$TIRA_WHERE" --where "$@" 2>/dev/null || fail "tira_gallery --where finds no \"$2\" in \"$1\" ${*:3}"
}

click() {
  local point
  point=$(where "${@:2}") || fail "no point for \"$3\" in \"$2\""
  xdotool mousemove --window "$1" ${point% *} ${point#* } click 1
}
