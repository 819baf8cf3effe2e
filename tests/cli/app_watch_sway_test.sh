#!/usr/bin/env bash
# `tiractl app watch` on a headless Sway of its own: each Wayland window focused with
# swaymsg is printed with the id a rule takes and the profile of its rule.
# Usage: app_watch_sway_test.sh TIRACTL WAYLAND_TEST_WINDOW
set -euo pipefail
tiractl=$1 test_window=$2
source "$(dirname "$0")/../support/sandbox.sh"
fail() {
  echo "FAIL: $*" >&2
  echo "--- tiractl app watch printed:" >&2; cat "$work/out" "$work/err" >&2 2>/dev/null || true
  exit 1
}
sandbox_begin
sandbox_sway

# A desktop entry of the test's own names one of the applications.
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system
mkdir -p "$XDG_DATA_HOME/applications"
cat > "$XDG_DATA_HOME/applications/org.example.Editor.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Example Editor
Exec=false %F
ENTRY
data=$work/data
"$tiractl" --data-dir "$data" app add org.example.Editor.desktop 2 >/dev/null
"$tiractl" --data-dir "$data" app add org.example.Game 3 >/dev/null

"$tiractl" --data-dir "$data" app watch >"$work/out" 2>"$work/err" & pids+=("$!")

window() { # APP_ID: a test window of that app id, there once Sway shows it
  "$test_window" --title "$1" --app-id "$1" >"$work/$1" & pids+=("$!")
  wait_for "grep -q mapped '$work/$1'" "the test window $1 was not shown"
}
window org.example.Editor
window org.example.Game
window org.example.Other

focus() { # APP_ID EXPECTED-LINE-PATTERN
  local before; before=$(wc -l < "$work/out")
  swaymsg -q "[app_id=\"$1\"] focus" || fail "swaymsg could not focus $1"
  wait_for "grep -qE '$2' <(tail -n +$((before + 1)) '$work/out')" "no line for $1 matching: $2"
}
for _ in 1 2; do
  focus org.example.Editor '^org\.example\.Editor\.desktop  Example Editor, class org\.example\.Editor  -> profile 2 \(org\.example\.Editor\.desktop\)$'
  focus org.example.Game '^org\.example\.Game  class org\.example\.Game  -> profile 3 \(org\.example\.Game\)$'
  focus org.example.Other '^org\.example\.Other  class org\.example\.Other$'
done
[ ! -s "$work/err" ] || fail "tiractl app watch complained: $(cat "$work/err")"
echo "tiractl app watch printed:"; cat "$work/out"
echo "PASS"
