#!/usr/bin/env bash
# tira-updater as a user's processes meet it: its options, one updater per user (a
# second start ends at once, without a window), a termination signal while no update
# runs, and a lock left by a killed updater that does not block the next.
set -euo pipefail
updater=$1
samples=$2
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
export QT_QPA_PLATFORM=offscreen
mouse=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/data")
args=("${mouse[@]}" --package "$samples/long")
log=$work/data/Log/PEMLALog.log
# The program in a folder of its own, with its skin and a package beside it.
mkdir "$work/program"
cp "$updater" "$work/program/"
cp -r "$(dirname "$updater")/TIRAUpdater_Skins" "$work/program/"
cp "$samples/short/"* "$work/program/"

fail() { echo "FAIL: $*" >&2; for f in "$work"/*.out; do [ -f "$f" ] && { echo "== $f"; cat "$f"; } >&2; done; exit 1; }
status_of() { set +e; "$@" >"$work/status.out" 2>&1; local s=$?; set -e; echo "$s"; }

[ "$("$updater" --version)" = "tira-updater 2.02" ] || fail "--version"
help=$("$updater" --help)
grep -q -- "--package DIR" <<<"$help" || fail "--help does not name --package"
[ "$(status_of "$updater" --frobnicate)" = 2 ] || fail "an unknown option did not exit with 2"
[ "$(status_of "$updater" --package)" = 2 ] || fail "--package without a folder did not exit with 2"
[ "$(status_of "$updater" --clock sometimes)" = 2 ] || fail "a wrong --clock did not exit with 2"

# Without --package the package beside the program is read.
"$work/program/tira-updater" "${mouse[@]}" >"$work/first.out" 2>&1 & first=$!; pids+=("$first")
wait_for 'ls "$work/run"/tira-*.socket >/dev/null 2>&1 && grep -q "the fub firmware file name is:" "$log" 2>/dev/null' \
  "the first updater did not start"
grep -q "the fub firmware file name is:\]TIRA_FW_1.28.fub" "$log" || fail "the package beside the program was not read"

# A second updater ends at once, with 1 and a reason; the first goes on.
[ "$(status_of timeout 10 "$updater" "${args[@]}")" = 1 ] || fail "the second updater did not end with 1"
grep -q "another updater is running" "$work/status.out" || fail "the second updater did not say why"
kill -0 "$first" || fail "the first updater ended"
[ "$(ls "$work/run"/tira-*.lock | wc -l)" = 1 ] || fail "more than one lock"

# SIGTERM while the update offer is shown: the program ends at once, through its exit
# path (the virtual mouse's state is kept), and the log says why.
kill -TERM "$first"
wait "$first" || fail "SIGTERM did not end the updater with 0"
[[ $(tail -n 1 "$log") == *"SIGTERM received; the updater ends"* ]] || fail "the log does not say why the updater ended"
[ -f "$work/mouse.state" ] || fail "the virtual mouse's state was not kept"

# A killed updater leaves its lock; the next start takes it over.
"$updater" "${args[@]}" >"$work/killed.out" 2>&1 & killed=$!; pids+=("$killed")
wait_for 'ls "$work/run"/tira-*.socket >/dev/null 2>&1' "the updater after the first did not start"
sleep 0.3
kill -9 "$killed"; wait "$killed" 2>/dev/null || true
"$updater" "${args[@]}" >"$work/last.out" 2>&1 & last=$!; pids+=("$last")
sleep 1
kill -0 "$last" || fail "a stale lock blocked the next start"
kill -INT "$last"
wait "$last" || fail "SIGINT did not end the updater with 0"
echo PASS
