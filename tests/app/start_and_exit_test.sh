#!/usr/bin/env bash
# tira's start and exit where they meet what is wrong around them, each case a real
# process on an X server of its own (Xvfb) against the virtual mouse:
#   unreadable-profiles  a Profiles folder this user may not read is said at start, and
#                        Apply writes no defaults into the mouse in place of its profiles
#   exit-from-box        SIGTERM or `tira --quit` while a start-up box is open ends the
#                        program through its exit path (the macro library is saved)
#   exit-unsaved         SIGTERM or SIGHUP when the macro library cannot be saved: no box
#                        waits, stderr says so, the program ends with 1
#   planted-lock         without XDG_RUNTIME_DIR, a lock, socket or folder another user
#                        planted where the lock would go does not keep tira from starting
# usage: start_and_exit_test.sh CASE TIRA TIRACTL FIXTURES
set -euo pipefail
case_name=$1
tira=$2
tiractl=$3
fixtures=$4
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
sandbox_xvfb

fail() {
  echo "FAIL ($case_name): $*" >&2
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "== $f"; cat "$f"; } >&2; done
  exit 1
}
# Put before a command, runs it as an ordinary user meets the file system: root's power
# to read and write every file is dropped, so a folder of mode 000 is closed to it too.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --bounding-set=-dac_override,-dac_read_search --)
data=$work/data
mouse=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$data")
sim() { "$tiractl" "${mouse[@]}" "$@" 2>/dev/null; }
# The ids of tira's visible windows (the main window and message boxes are all "TIRA").
windows() { xdotool search --onlyvisible --name '^TIRA$' 2>/dev/null || true; }
# A visible window that is not the main window (800 x 596): a message box.
message_box() {
  local id
  for id in $(windows); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" != 800 ] || [ "$HEIGHT" != 596 ]; then echo "$id"; return 0; fi
  done
  return 1
}
library_with_a_macro() {
  "$tiractl" macro show "$fixtures/macros/ab.macro" --json >"$work/ab.json"
  "$tiractl" --data-dir "$data" macro import "$work/ab.json" >/dev/null 2>&1 || fail "tiractl macro import"
}

case $case_name in
unreadable-profiles)
  # Five profiles of the user's own, in the files and in the mouse.
  mkdir -p "$data/Profiles"
  for k in 1 2 3 4 5; do
    echo "{\"name\": \"Mine$k\", \"pollingInterval\": 8}" >"$work/p$k.json"
    "$tiractl" profile write "$work/p$k.json" "$data/Profiles/Default$k.profile" >/dev/null || fail "profile write"
  done
  sim apply >/dev/null || fail "tiractl apply"
  chmod 000 "$data/Profiles"
  "${as_user[@]}" "$tira" "${mouse[@]}" --trace "$work/trace.jsonl" >"$work/tira.log" 2>&1 & pid=$!; pids+=("$pid")
  wait_for 'grep -q "The profile folder cannot be read" "$work/tira.log"' "the unreadable folder was not said at start"
  wait_for 'message_box >/dev/null' "no box says so"
  box=$(message_box)
  # Answered as a user does; then Apply in the main window.
  xdotool mousemove --window "$box" 10 10 key Return
  wait_for '! message_box >/dev/null' "the box did not close"
  main=$(windows)
  main=${main%%$'\n'*}
  click "$main" Main Apply
  wait_for 'grep -q "\"dir\":\"set\",\"id\":96,\"hex\":\"6004" "$work/trace.jsonl" 2>/dev/null' "Apply did not reach the mouse"
  halves=$(grep -c '"dir":"set","id":97,' "$work/trace.jsonl" || true)
  [ "$halves" = 0 ] || fail "Apply wrote $halves image halves into the mouse in place of profiles it could not read"
  status=$(sim sim status --json) || fail "tiractl sim status"
  for k in 1 2 3 4 5; do
    grep -q "\"name\": *\"Mine$k\"" <<<"$status" || fail "the mouse lost profile $k: $status"
  done
  chmod 700 "$data/Profiles"
  for k in 1 2 3 4 5; do
    shown=$("$tiractl" profile show "$data/Profiles/Default$k.profile") || fail "Default$k.profile cannot be read"
    grep -q "\"name\": *\"Mine$k\"" <<<"$shown" || fail "Default$k.profile was overwritten"
  done
  "$tira" "${mouse[@]}" --quit || fail "--quit was not answered"
  wait_for '! kill -0 "$pid" 2>/dev/null' "tira did not end after --quit"
  ;;

exit-from-box)
  for how in SIGTERM --quit; do
    rm -rf "$data"
    mkdir -p "$data/Profiles"
    printf '\x12\x06\x33\x01 cut short' >"$data/Profiles/Default3.profile"
    "$tira" "${mouse[@]}" --hidden >"$work/tira.log" 2>&1 & pid=$!; pids+=("$pid")
    wait_for 'message_box >/dev/null' "no start-up box about the damaged profile ($how)"
    if [ "$how" = SIGTERM ]; then
      kill -TERM "$pid"
    else
      "$tira" "${mouse[@]}" --quit || fail "--quit was not answered"
    fi
    wait_for '! kill -0 "$pid" 2>/dev/null' "$how with the start-up box open did not end the program"
    wait "$pid" || fail "$how with the start-up box open ended the program with an error"
    [ -f "$data/Macros/macroList.dat" ] || fail "$how did not take the exit path (no macro library saved)"
  done
  ;;

exit-unsaved)
  for signal in TERM HUP; do
    rm -rf "$data"
    library_with_a_macro
    "${as_user[@]}" "$tira" "${mouse[@]}" --hidden >"$work/tira.log" 2>&1 & pid=$!; pids+=("$pid")
    wait_for 'ls "$work/run"/tira-*.socket >/dev/null 2>&1' "tira did not start"
    sleep 0.3
    chmod 555 "$data/Macros" # read-only from now on
    kill -"$signal" "$pid"
    wait_for '! kill -0 "$pid" 2>/dev/null' "SIG$signal with a macro library that cannot be saved did not end the program"
    set +e; wait "$pid"; status=$?; set -e
    [ "$status" = 1 ] || fail "SIG$signal with the macro library not saved ended with $status, not 1"
    grep -q "The macro library was not saved" "$work/tira.log" || fail "stderr does not say the library was not saved"
    chmod 755 "$data/Macros"
    [ -n "$(ls "$data/Macros"/*.macro 2>/dev/null)" ] || fail "the macro file went"
  done
  ;;

planted-lock)
  # The lock's name, as the program makes it for this data folder.
  "$tira" "${mouse[@]}" --hidden >"$work/first.log" 2>&1 & pid=$!; pids+=("$pid")
  wait_for 'ls "$work/run"/tira-*.lock >/dev/null 2>&1' "tira did not start"
  name=$(basename "$(ls "$work/run"/tira-*.lock)" .lock)
  "$tira" "${mouse[@]}" --quit || fail "--quit was not answered"
  wait_for '! kill -0 "$pid" 2>/dev/null' "tira did not end"
  # Another user (nobody) got there first: every folder and file where the lock of a
  # user without a runtime folder could go, a lock naming a live process among them.
  unset XDG_RUNTIME_DIR
  export TMPDIR=$work/tmp XDG_CACHE_HOME=$work/cache HOME=$work/home
  mkdir -m 1777 "$TMPDIR"
  # A process of the other user's named tira, which the planted lock names.
  mkdir "$work/other"
  cp "$(command -v sleep)" "$work/other/tira"
  "$work/other/tira" 600 & sleeper=$!; pids+=("$sleeper")
  printf '%s\ntira\n%s\n' "$sleeper" "$(hostname)" >"$TMPDIR/$name.lock"
  touch "$TMPDIR/$name.socket"
  mkdir -m 755 "$TMPDIR/runtime-$(id -un)" "$TMPDIR/tira-$(id -u)"
  chown -R nobody "$TMPDIR"/*
  "$tira" "${mouse[@]}" --hidden >"$work/tira.log" 2>&1 & pid=$!; pids+=("$pid")
  # It listens on a socket of its own, wherever that is.
  own_socket() { [ -n "$(find "$work" -name 'tira-*.socket' -type s -user "$(id -un)" 2>/dev/null)" ]; }
  for _ in $(seq 100); do own_socket && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null || fail "tira ended at once: it took the planted lock for a running instance"
  own_socket || fail "tira does not listen for later starts"
  "$tira" "${mouse[@]}" --quit || fail "--quit did not reach the running tira"
  wait_for '! kill -0 "$pid" 2>/dev/null' "tira did not end after --quit"
  wait "$pid" || fail "tira ended with an error"
  # Nothing of the other user's was used.
  [ "$(stat -c %U "$TMPDIR/tira-$(id -u)")" = nobody ] || fail "the planted folder changed hands"
  ;;

*) echo "unknown case $case_name" >&2; exit 2 ;;
esac
echo PASS
