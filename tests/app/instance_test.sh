#!/usr/bin/env bash
# tira as a user's processes meet it: one instance per user and data folder, a second
# start that shows the first and ends, the exit path through `tira --quit` (macro
# library saved), and a lock left by a killed instance that does not block the next.
set -euo pipefail
tira=$1
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data
args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/tira")

fail() { echo "FAIL: $*" >&2; exit 1; }
answers() { "$tira" "${args[@]}" --quit >/dev/null 2>&1; }

"$tira" "${args[@]}" --hidden >"$work/first.log" 2>&1 & first=$!; pids+=("$first")
wait_for '[ -e "$work/tira/Profiles" ] && ls "$work/run"/tira-*.socket >/dev/null 2>&1' "the first instance did not start"

# A second start hands over and ends at once, successfully; the first keeps running.
timeout 10 "$tira" "${args[@]}" || fail "the second start did not end with 0"
kill -0 "$first" || fail "the first instance ended"
[ "$(ls "$work/run"/tira-*.lock | wc -l)" = 1 ] || fail "more than one lock"

# Another data folder is another instance.
"$tira" --device "sim:$work/mouse2.state" --clock virtual --data-dir "$work/other" --hidden >/dev/null 2>&1 & other=$!; pids+=("$other")
wait_for '[ "$(ls "$work/run"/tira-*.socket | wc -l)" = 2 ]' "a second data folder did not get its own instance"
"$tira" --data-dir "$work/other" --quit || fail "--quit did not reach the second data folder's instance"
wait "$other" || fail "the other instance did not end with 0"

# --quit takes the exit path: the macro library is saved, the program ends with 0.
"$tira" "${args[@]}" --quit || fail "--quit was not answered"
wait "$first" || fail "the first instance did not end with 0"
[ -f "$work/tira/Macros/macroList.dat" ] || fail "the exit path did not save the macro library"
if answers; then fail "--quit was answered with no instance running"; fi

# SIGTERM takes the same path.
rm -rf "$work/tira/Macros"
"$tira" "${args[@]}" --hidden >/dev/null 2>&1 & third=$!; pids+=("$third")
wait_for 'ls "$work/run"/tira-*.socket >/dev/null 2>&1' "the third instance did not start"
sleep 0.3
kill -TERM "$third"
wait "$third" || fail "SIGTERM did not end the program through its exit path"
[ -f "$work/tira/Macros/macroList.dat" ] || fail "SIGTERM did not save the macro library"

# A killed instance leaves its lock; the next start takes it over.
"$tira" "${args[@]}" --hidden >/dev/null 2>&1 & fourth=$!; pids+=("$fourth")
wait_for 'ls "$work/run"/tira-*.socket >/dev/null 2>&1' "the fourth instance did not start"
sleep 0.3
kill -9 "$fourth"; wait "$fourth" 2>/dev/null || true
"$tira" "${args[@]}" --hidden >/dev/null 2>&1 & fifth=$!; pids+=("$fifth")
sleep 0.5
kill -0 "$fifth" || fail "a stale lock blocked the next start"
"$tira" "${args[@]}" --quit || fail "the instance after a crash does not answer"
wait "$fifth"
echo "PASS"
