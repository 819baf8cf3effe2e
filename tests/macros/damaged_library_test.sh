#!/usr/bin/env bash
# tira meeting a damaged macro library, as a user's data folder can hold one, in a real
# window on an X server of its own (Xvfb): two macros made with `tiractl macro import`,
# then the index cut short, a macro file cut short, or the index a link to someone
# else's file. At start a box says what could not be read (answered with a real key
# press); after `tira --quit` every macro that was readable is still there, what could
# not be read is kept aside as it was, and nothing of the user's own is gone.
set -euo pipefail
tira=$1
tiractl=$2
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
sandbox_xvfb
fail() { echo "FAIL: $*" >&2; [ -f "$work/tira.log" ] && cat "$work/tira.log" >&2; exit 1; }

data=$work/data
macros=$data/Macros
ctl=("$tiractl" --data-dir "$data")
cat >"$work/copy.json" <<'EOF'
{"name": "Copy", "id": 16, "events": [{"type": 1, "code": 162, "up": 0, "delay": 0},
 {"type": 1, "code": 67, "up": 0, "delay": 40}, {"type": 1, "code": 67, "up": 1, "delay": 30},
 {"type": 1, "code": 162, "up": 1, "delay": 20}]}
EOF
cat >"$work/paste.json" <<'EOF'
{"name": "Paste", "id": 17, "events": [{"type": 1, "code": 162, "up": 0, "delay": 0},
 {"type": 1, "code": 86, "up": 0, "delay": 1348}, {"type": 1, "code": 86, "up": 1, "delay": 30},
 {"type": 1, "code": 162, "up": 1, "delay": 20}]}
EOF

# A fresh data folder with the two macros, and files of the user's own beside them.
make_library() {
  rm -rf "$data"
  "${ctl[@]}" macro import "$work/copy.json" >/dev/null || fail "tiractl macro import Copy"
  "${ctl[@]}" macro import "$work/paste.json" >/dev/null || fail "tiractl macro import Paste"
  cp "$macros/Copy.macro" "$work/Copy.saved"
  cp "$macros/Paste.macro" "$work/Paste.saved"
  echo "my notes" >"$macros/notes.txt"
  mkdir "$macros/old"
  echo "kept" >"$macros/old/inside.txt"
}

# Starts tira with its window shown (started hidden without a tray, it would first say
# how to show the window, in a box of its own), waits for its box at start and answers
# it with Enter (the main window, 800 x 596, is not the box), checks that standard error
# said `$2` too, then ends it through its exit path.
run_tira_through_its_box() {
  "$tira" --device "sim:$work/mouse.state" --clock virtual --data-dir "$data" >"$work/tira.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local box=""
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^TIRA$' 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" != 800 ] || [ "$HEIGHT" != 596 ]; then box=$id; fi
    done
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$1: no box at start said what could not be read"
  xdotool windowfocus --sync "$box" key Return
  local shown
  for _ in $(seq 50); do
    shown=$(xdotool search --onlyvisible --name '^TIRA$' 2>/dev/null || true)
    grep -qx "$box" <<<"$shown" || break
    sleep 0.1
  done
  grep -qF -- "$2" "$work/tira.log" || fail "$1: standard error does not say: $2"
  "$tira" --data-dir "$data" --quit || fail "$1: --quit was not answered"
  wait "$pid" || fail "$1: tira did not end with 0"
}

listed() { "${ctl[@]}" macro list --json | tr -d ' \n'; }
user_files_kept() {
  [ "$(cat "$macros/notes.txt")" = "my notes" ] || fail "$1: notes.txt was removed or changed"
  [ "$(cat "$macros/old/inside.txt")" = "kept" ] || fail "$1: a folder of the user's was removed"
}

# 1. The index cut to 10 bytes: both macros come back from their files.
make_library
truncate -s 10 "$macros/macroList.dat"
cp "$macros/macroList.dat" "$work/index.damaged"
run_tira_through_its_box "a damaged index" "index cannot be read"
cmp -s "$macros/Copy.macro" "$work/Copy.saved" || fail "a damaged index: Copy.macro is gone or changed"
cmp -s "$macros/Paste.macro" "$work/Paste.saved" || fail "a damaged index: Paste.macro is gone or changed"
cmp -s "$macros/macroList.dat.damaged" "$work/index.damaged" || fail "a damaged index: the index was not kept aside"
list=$(listed) || fail "a damaged index: the saved library does not read back whole"
[[ $list == *'"name":"Copy"'*'"name":"Paste"'* ]] || fail "a damaged index: the new index lists $list"
user_files_kept "a damaged index"

# 2. Paste.macro cut short: Copy stays, Paste's file is kept aside, an unlisted macro
#    file of the user's stays where it is.
make_library
truncate -s 20 "$macros/Paste.macro"
cp "$macros/Paste.macro" "$work/Paste.damaged"
cp "$work/Copy.saved" "$macros/Unlisted.macro"
run_tira_through_its_box "a damaged macro file" 'The macro "Paste" cannot be read'
cmp -s "$macros/Copy.macro" "$work/Copy.saved" || fail "a damaged macro file: Copy.macro is gone or changed"
cmp -s "$macros/Paste.macro.damaged" "$work/Paste.damaged" || fail "a damaged macro file: Paste.macro was not kept aside"
cmp -s "$macros/Unlisted.macro" "$work/Copy.saved" || fail "a damaged macro file: an unlisted macro file was removed"
list=$(listed) || fail "a damaged macro file: the saved library does not read back whole"
[[ $list == *'"name":"Copy"'* && $list != *Paste* ]] || fail "a damaged macro file: the new index lists $list"
user_files_kept "a damaged macro file"

# 3. The index a link to someone else's file (readable here, but no index): the file
#    is never written, the link is kept aside, both macros stay.
make_library
printf 'not an index, and not ours\n' >"$work/someone-else"
chmod 600 "$work/someone-else"
rm "$macros/macroList.dat"
ln -s "$work/someone-else" "$macros/macroList.dat"
run_tira_through_its_box "a linked index" "index cannot be read"
[ "$(cat "$work/someone-else")" = "not an index, and not ours" ] || fail "a linked index: the file it names was written"
[ -L "$macros/macroList.dat.damaged" ] || fail "a linked index: the link was not kept aside"
[ -f "$macros/macroList.dat" ] && [ ! -L "$macros/macroList.dat" ] || fail "a linked index: no index of its own"
cmp -s "$macros/Copy.macro" "$work/Copy.saved" || fail "a linked index: Copy.macro is gone or changed"
cmp -s "$macros/Paste.macro" "$work/Paste.saved" || fail "a linked index: Paste.macro is gone or changed"
echo "PASS"
