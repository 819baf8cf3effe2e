#!/usr/bin/env bash
# `tiractl app watch` on an X server and window manager of its own: each window brought to
# the front with xdotool is printed with the id a rule takes and the profile of its rule.
# Usage: app_watch_test.sh TIRACTL FOCUS_TEST_WINDOW
set -euo pipefail
tiractl=$1 test_window=$2
source "$(dirname "$0")/../support/sandbox.sh"
fail() {
  echo "FAIL: $*" >&2
  echo "--- tiractl app watch printed:" >&2; cat "$work/out" "$work/err" >&2 2>/dev/null || true
  exit 1
}
sandbox_begin
sandbox_xvfb 800x600x24
sandbox_window_manager

# A desktop entry of the test's own names one of the windows.
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/system
mkdir -p "$XDG_DATA_HOME/applications"
cat > "$XDG_DATA_HOME/applications/org.example.Editor.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Example Editor
Exec=false %F
StartupWMClass=ExampleEditor
ENTRY
data=$work/data
"$tiractl" --data-dir "$data" app add steam_app_570 3 >/dev/null
"$tiractl" --data-dir "$data" app add org.example.Editor.desktop 2 >/dev/null

"$tiractl" --data-dir "$data" app watch >"$work/out" 2>"$work/err" & pids+=("$!")

sandbox_test_window "$test_window" proton --class game.exe steam_app_570
sandbox_test_window "$test_window" editor --class exampleeditor ExampleEditor
sandbox_test_window "$test_window" wine --class notepad.exe notepad.exe

activate() { # NAME EXPECTED-LINE-PATTERN
  xdotool windowactivate "$(cat "$work/$1")"
  wait_for "grep -qE '$2' '$work/out'" "no line for $1 matching: $2"
}
activate proton '^steam_app_570  class steam_app_570, instance game\.exe, program focus_test_window, pid [0-9]+  -> profile 3 \(steam_app_570\)$'
activate editor '^org\.example\.Editor\.desktop  Example Editor, class ExampleEditor, instance exampleeditor, program focus_test_window, pid [0-9]+  -> profile 2 '
activate wine '^notepad\.exe  class notepad\.exe, instance notepad\.exe, program focus_test_window, pid [0-9]+$'
[ ! -s "$work/err" ] || fail "tiractl app watch complained: $(cat "$work/err")"
echo "PASS"
