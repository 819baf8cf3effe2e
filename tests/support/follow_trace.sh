# Sourced by the tests of following the application in front (after sandbox.sh): tira
# on the virtual mouse with a trace, and what the trace shows of its activations.
#
#   follow_start TIRA ARGS...  tira with ARGS and --trace $work/trace.jsonl, its output in
#                              $work/tira.log; there once it has looked at the mouse's
#                              profile (command 3), the chosen profile until an Apply
#   follow_focus N COMMAND...  runs COMMAND (brings a window to the front) and waits for
#                              the N-th activation (command 4) in the trace
#   follow_focus_asking_twice N COMMAND...
#                              the same, running COMMAND once more after 10 s without it
#   follow_expect EXPECTED WHAT
#                              after the settling time and then some: the commands from
#                              the first activation on are EXPECTED (their first 6
#                              bytes in hex, a line each), else fails saying WHAT
#   follow_quit                `tira --quit` with the same ARGS; fails unless it ends well
#   fail WHAT                  ends the test saying WHAT, with tira's output and commands

follow_start() {
  follow_tira=$1; shift
  follow_args=("$@")
  "$follow_tira" "${follow_args[@]}" --trace "$work/trace.jsonl" >"$work/tira.log" 2>&1 & follow_pid=$!
  pids+=("$follow_pid")
  wait_for "grep -q '\"dir\":\"set\",\"id\":96,\"hex\":\"6003' '$work/trace.jsonl' 2>/dev/null" "tira did not look at the mouse" 20
}

follow_sets() { grep '"dir":"set"' "$work/trace.jsonl" | sed 's/.*"hex":"\(.\{12\}\).*/\1/'; }
follow_activations() { follow_sets | grep -c '^6004' || true; }

follow_focus() {
  local count=$1; shift
  "$@" || fail "could not bring a window to the front: $*"
  wait_for '[ "$(follow_activations)" -ge '"$count"' ]' "the window in front ($*) activated nothing"
}

# follow_focus for a request the window manager may drop (an X client message to a
# window manager busy under load; under the sanitizers an activation once never came
# within 10 s): asked once more after 10 s. A window already in front changes nothing
# when asked again, so a change tira missed still fails.
follow_focus_asking_twice() {
  local count=$1; shift
  "$@" || fail "could not bring a window to the front: $*"
  for _ in $(seq 100); do [ "$(follow_activations)" -ge "$count" ] && return 0; sleep 0.1; done
  echo "no activation 10 s after: $*; asking again" >&2
  follow_focus "$count" "$@"
}

follow_expect() {
  sleep 1 # anything more would come within the settling time, and then some
  local from_first
  from_first=$(follow_sets | sed -n '/^6004/,$p')
  [ "$from_first" = "$1" ] || fail "the mouse got, from the first activation on:
$from_first
and not $2"
}

follow_quit() {
  "$follow_tira" "${follow_args[@]}" --quit || fail "--quit was not answered"
  wait_for '! kill -0 "$follow_pid" 2>/dev/null' "tira did not end after --quit"
  wait "$follow_pid" || fail "tira ended with an error"
}

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/tira.log" ] && cat "$work/tira.log" >&2
  [ -f "$work/trace.jsonl" ] && grep '"dir":"set"' "$work/trace.jsonl" | cut -c1-90 >&2
  exit 1
}
