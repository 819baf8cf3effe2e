#!/usr/bin/env bash
# Start-up of the configuration program against the toolkit's floor, measured in one run
# as a desktop starts programs. It builds a bare reference program (a frameless Qt Widgets
# window of the main window's size with one push button: tira_startup_reference) and
# starts it and tira alternately (reference, tira, reference, tira, ...), after one
# uncounted round, on an X server of its own (Xvfb). Before every launch a private
# session bus (dbus-daemon --session on a socket of its own) and the accessibility bus
# (at-spi-bus-launcher, with at-spi2-registryd on it) are started anew, with a tray on
# the session bus (tira_tray_host: a StatusNotifierWatcher), as a desktop has them
# running. It reports medians, min and max, and the ratios tira / reference:
#   - launch to the main window's map event, heard by one X client that listens from
#     before the launch (tira_xprobe maps; it names the window itself);
#   - peak resident memory (VmHWM) once the window is shown and has settled (2 s), tira's
#     again after every page has been shown, and tira's while hidden in the tray
#     (tira --hidden);
#   - CPU used in 10 s while hidden in the tray (tira only: the reference has no tray);
#   - the first switch to each page: a real click on its tab (XTEST) to the moment the
#     X server's DAMAGE reports the page area drawn again;
#   - Apply on the real clock (--clock real, the virtual mouse): from the click to the
#     activation's reply in the virtual mouse's trace, against the protocol's own waits
#     (each image half's pause and the pause after the activation, from src/device).
# The machine's load is printed at the start and the end: on a loaded machine only the
# ratios of one run mean something.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]     (default: build 5)
# Needs Xvfb, dbus-daemon and dbus-send, at-spi2-core, and the X libraries tira_xprobe
# is built with (libxtst, libxdamage); scripts/setup.sh installs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }

built=$(cmake --build "$build" --target tira tira_gallery tira_startup_reference tira_xprobe tira_tray_host -j 2 2>&1) ||
  { echo "$built" >&2; exit 1; }
bin=$build/bin
for tool in "$bin/tira" "$bin/tira_gallery" "$bin/tira_startup_reference" "$bin/tira_xprobe" "$bin/tira_tray_host"; do
  [ -x "$tool" ] || { echo "$tool was not built (are libxtst-dev and libxdamage-dev installed?)" >&2; exit 1; }
done
find_libexec() {
  local dir
  for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -x "$dir/$1" ] && { echo "$dir/$1"; return 0; }
  done
  echo "$1 not found: install at-spi2-core" >&2
  return 1
}
bus_launcher=$(find_libexec at-spi-bus-launcher)
registryd=$(find_libexec at-spi2-registryd)
for tool in Xvfb dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "$tool not found (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The protocol's waits in an Apply, from the device layer: a pause after each image half,
# one after the activation.
constant() {
  sed -n "s/.*constexpr std::uint32_t $1 = \([0-9]*\);.*/\1/p" "$root/src/device/DeviceCommands.h"
}
half_wait=$(constant kImageHalfWaitMs)
activate_wait=$(constant kActivateWaitMs)
if [ -z "$half_wait" ] || [ -z "$activate_wait" ]; then echo "the protocol's waits were not found" >&2; exit 1; fi

work=$(mktemp -d)
# The session's runtime folder is a tmpfs on a desktop (/run/user/UID): the lock the
# program takes there costs no disk sync. /dev/shm is one where /run/user is not ours.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null) || runtime=$work
pids=()         # the X server and the listener, for the whole run
session_pids=() # the buses of the launch at hand
pid=""          # the program of the launch at hand
cleanup() {
  local each
  [ -z "$pid" ] || { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
  stop_session
  for each in "${pids[@]}"; do { kill -9 "$each" && wait "$each"; } 2>/dev/null || true; done
  rm -rf "$work" "$runtime"
}
trap cleanup EXIT

load_start=$(uptime)

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=("$!")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

now_us() { echo "${EPOCHREALTIME/./}"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# A private session bus, the accessibility bus on it and the registry on that, as a
# desktop has them before any program starts. Each launch gets a new set.
session=0
start_session() {
  session=$((session + 1))
  local dir=$work/session$session line a11y=""
  mkdir -p "$dir"
  mkdir -m 700 "$runtime/session$session"
  export XDG_RUNTIME_DIR=$runtime/session$session
  dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile --print-address=1 \
    >"$dir/address" 2>/dev/null & session_pids+=("$!")
  for _ in $(seq 100); do [ -s "$dir/address" ] && break; sleep 0.02; done
  [ -s "$dir/address" ] || { echo "the session bus did not start" >&2; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
  "$bus_launcher" --launch-immediately >/dev/null 2>&1 & session_pids+=("$!")
  for _ in $(seq 100); do
    if line=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null) && [[ $line == *unix:* ]]; then
      read -r a11y <<<"$line"
      break
    fi
    sleep 0.02
  done
  [ -n "$a11y" ] || { echo "the accessibility bus did not start" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$a11y "$registryd" >/dev/null 2>&1 & session_pids+=("$!")
  local registered=""
  for _ in $(seq 100); do
    line=$(DBUS_SESSION_BUS_ADDRESS=$a11y dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
      / org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null) || true
    [[ $line == *true* ]] && { registered=1; break; }
    sleep 0.02
  done
  [ -n "$registered" ] || { echo "the accessibility registry did not start" >&2; exit 1; }
  "$bin/tira_tray_host" >"$dir/tray" 2>&1 & session_pids+=("$!")
  for _ in $(seq 100); do [ -f "$dir/tray" ] && [ "$(<"$dir/tray")" = ready ] && return 0; sleep 0.02; done
  echo "the tray did not start:" >&2
  cat "$dir/tray" >&2
  exit 1
}
stop_session() {
  local pid child
  for pid in "${session_pids[@]}"; do
    # The bus launcher's own bus daemon goes with it.
    for child in $(pgrep -P "$pid" 2>/dev/null); do kill "$child" 2>/dev/null || true; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  session_pids=()
}

# Top-level windows mapped on the server, one line each: "<µs> <window> <pid> <name>".
coproc MAPS { exec "$bin/tira_xprobe" maps 2>/dev/null; }
pids+=("$MAPS_PID")
line=""
IFS= read -r -t 10 line <&"${MAPS[0]}" || true
[ "$line" = ready ] || { echo "tira_xprobe maps did not start" >&2; exit 1; }

# launch TITLE LOG PROGRAM ARGS...: starts the program, waits for its window titled TITLE
# to be mapped; sets $pid, $window and $took_us (launch to map).
launch() {
  local title=$1 log=$2 start at win wpid name part held=""
  shift 2
  start=$(now_us)
  "$@" >"$log" 2>&1 & pid=$!
  local deadline=$((start + 60000000))
  while kill -0 "$pid" 2>/dev/null && [ "$(now_us)" -lt "$deadline" ]; do
    # A read that times out keeps what it had of a line; the next one reads the rest.
    if ! IFS= read -r -t 0.05 part <&"${MAPS[0]}"; then
      held+=$part
      continue
    fi
    IFS=' ' read -r at win wpid name <<<"$held$part"
    held=""
    if [ "$wpid" = "$pid" ] && [ "$name" = "$title" ]; then
      window=$win
      took_us=$((at - start))
      return 0
    fi
  done
  echo "$title: no window mapped; its output:" >&2
  cat "$log" >&2
  exit 1
}
end_reference() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""; }
end_tira() { "$bin/tira" "${args[@]}" --quit >/dev/null 2>&1 || true; wait "$pid" || true; pid=""; }
hwm_kib() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
# Nanoseconds on the CPU, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d", ns}'; }

args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data")
apply_args=(--device "sim:$work/mouse.state" --clock real --data-dir "$work/data")
tabs=("Sensor Performance" "Color Settings" "Macro Settings" "Support" "Mouse Settings")
# Where to click, from the layout tables: "X Y" in the main window.
point() {
  local at
  at=$("$bin/tira_gallery" --where Main "$1") && [[ $at =~ ^[0-9]+\ [0-9]+$ ]] ||
    { echo "no place for $1 in the main window's layout" >&2; exit 1; }
  echo "$at"
}
tab_points=()
for tab in "${tabs[@]}"; do tab_points+=("$(point "$tab")"); done
apply_point=$(point Apply)
area=$("$bin/tira_xprobe" page-area)
read -r -a page_area <<<"$area"
[ "${#page_area[@]}" = 4 ] || { echo "tira_xprobe page-area gave '$area'" >&2; exit 1; }

# One value per line in $work/values/NAME, one line per counted run.
mkdir "$work/values"
record() { [ "$counted" = 1 ] && echo "$2" >>"$work/values/$1"; return 0; }

round() {
  local n=$1 i t x y before after trace press reply first halves
  counted=$([ "$n" -gt 0 ] && echo 1 || echo 0)

  start_session
  launch "startup reference" "$work/reference.log" "$bin/tira_startup_reference"
  local ref_ms
  ref_ms=$(ms "$took_us")
  record ref_map "$ref_ms"
  sleep 2
  record ref_hwm "$(hwm_kib "$pid")"
  end_reference
  stop_session

  start_session
  launch TIRA "$work/tira.log" "$bin/tira" "${args[@]}"
  local tira_ms
  tira_ms=$(ms "$took_us")
  record tira_map "$tira_ms"
  sleep 2
  record tira_hwm "$(hwm_kib "$pid")"
  local switches=()
  for i in "${!tabs[@]}"; do
    read -r x y <<<"${tab_points[$i]}"
    t=$("$bin/tira_xprobe" repaint "$window" "$x" "$y" "${page_area[@]}") ||
      { echo "the ${tabs[$i]} page was not drawn" >&2; exit 1; }
    record "page$i" "$t"
    switches+=("$t")
  done
  # Every page has been built and drawn now, whenever the program builds them.
  record tira_all_pages_hwm "$(hwm_kib "$pid")"
  end_tira
  stop_session

  start_session
  "$bin/tira" "${args[@]}" --hidden >"$work/hidden.log" 2>&1 & pid=$!
  sleep 2 # start-up work is not idle cost
  before=$(cpu_ns "$pid")
  # A program that has started has used the CPU: nothing read is a broken measurement.
  [ "${before:-0}" -gt 0 ] || { echo "no CPU time read for tira --hidden" >&2; exit 1; }
  sleep 10
  after=$(cpu_ns "$pid")
  local idle_ms hidden_hwm
  idle_ms=$(awk -v ns="$((after - before))" 'BEGIN { printf "%.2f", ns / 1e6 }')
  hidden_hwm=$(hwm_kib "$pid")
  record idle_cpu "$idle_ms"
  record tira_hidden_hwm "$hidden_hwm"
  end_tira
  stop_session

  start_session
  trace=$work/trace$n.jsonl
  launch TIRA "$work/apply.log" "$bin/tira" "${apply_args[@]}" --trace "$trace"
  sleep 1
  read -r x y <<<"$apply_point"
  local clicked
  clicked=$("$bin/tira_xprobe" click "$window" "$x" "$y") || { echo "the click on Apply failed" >&2; exit 1; }
  read -r press _ <<<"$clicked"
  # The activation (report 0x60, command 4) and the reply read after it.
  local deadline=$((SECONDS + 20))
  reply=""
  while [ -z "$reply" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    reply=$(awk -F'[:,]' '/"dir":"set","id":96,"hex":"6004/ { act = 1; next }
      act && /"dir":"get","id":96,/ { print $2; exit }' "$trace" 2>/dev/null || true)
  done
  [ -n "$reply" ] || { echo "Apply got no activation reply; tira's output:" >&2; cat "$work/apply.log" >&2; exit 1; }
  first=$(awk -F'[:,]' '/"dir":"set","id":97,/ { print $2; exit }' "$trace")
  halves=$(grep -c '"dir":"set","id":97,' "$trace")
  local waits=$((halves * half_wait + activate_wait))
  local wall before_first
  wall=$(awk -v r="$reply" -v p="$press" 'BEGIN { printf "%.1f", r - p / 1000 }')
  before_first=$(awk -v f="$first" -v p="$press" 'BEGIN { printf "%.1f", f - p / 1000 }')
  record apply_wall "$wall"
  record apply_before_first "$before_first"
  record apply_waits "$waits"
  end_tira
  stop_session

  printf '%s: reference %s ms, tira %s ms; pages %s ms; hidden %s ms CPU/10 s; Apply %s ms (%s before the first report, waits %s ms)\n' \
    "$([ "$counted" = 1 ] && echo "run $n" || echo "warm-up")" "$ref_ms" "$tira_ms" "${switches[*]}" "$idle_ms" \
    "$wall" "$before_first" "$waits"
}

for n in $(seq 0 "$runs"); do round "$n"; done
load_end=$(uptime)

# median min max of a file of numbers
stats() { sort -g "$work/values/$1" | awk '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s %s %s", m, v[1], v[NR] }'; }
cell() { local m lo hi; read -r m lo hi <<<"$(stats "$1")"; awk -v m="$m" -v lo="$lo" -v hi="$hi" -v d="$2" \
  'BEGIN { printf "%." d "f (%." d "f-%." d "f)", m, lo, hi }'; }
cell_mib() { local m lo hi; read -r m lo hi <<<"$(stats "$1")"; awk -v m="$m" -v lo="$lo" -v hi="$hi" \
  'BEGIN { printf "%.1f (%.1f-%.1f)", m / 1024, lo / 1024, hi / 1024 }'; }
median() { local m; read -r m _ <<<"$(stats "$1")"; echo "$m"; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN { printf "%.2f", a / b }'; }

echo
echo "load at start: $load_start"
echo "load at end:   $load_end"
echo "$runs counted runs each, alternating, after one warm-up round; medians (min-max)"
printf '%-34s %-22s %-22s %-7s %s\n' "" reference tira ratio target
printf '%-34s %-22s %-22s %-7s %s\n' "launch to mapped window (ms)" "$(cell ref_map 1)" "$(cell tira_map 1)" \
  "$(ratio tira_map ref_map)" "1.25"
printf '%-34s %-22s %-22s %-7s %s\n' "peak memory, shown (MiB)" "$(cell_mib ref_hwm)" "$(cell_mib tira_hwm)" \
  "$(ratio tira_hwm ref_hwm)" "1.5"
printf '%-34s %-22s %-22s %-7s %s\n' "  after every page was shown" "-" "$(cell_mib tira_all_pages_hwm)" \
  "$(ratio tira_all_pages_hwm ref_hwm)" "1.5 (to the shown reference)"
printf '%-34s %-22s %-22s %-7s %s\n' "peak memory, hidden (MiB)" "-" "$(cell_mib tira_hidden_hwm)" \
  "$(ratio tira_hidden_hwm ref_hwm)" "1.5 (to the shown reference)"
printf '%-34s %-22s %-22s %-7s %s\n' "CPU hidden in the tray (ms / 10 s)" "-" "$(cell idle_cpu 2)" "-" "5 ms"
for i in "${!tabs[@]}"; do
  printf '%-34s %-22s %-22s %-7s %s\n' "first switch: ${tabs[$i]} (ms)" "-" "$(cell "page$i" 1)" "-" "16 ms"
done
waits=$(median apply_waits)
printf '%-34s %-22s %-22s %-7s %s\n' "Apply, click to reply (ms)" "-" "$(cell apply_wall 1)" \
  "$(awk -v w="$(median apply_wall)" -v p="$waits" 'BEGIN { printf "%.3f", w / p }')" \
  "1.01 (of the protocol's $waits ms of waits)"
printf '%-34s %-22s %-22s %-7s %s\n' "  of which before the first report" "-" "$(cell apply_before_first 1)" "-" ""
