#!/usr/bin/env bash
# tiractl.exe under Wine against tiractl on Linux: both run the same commands with the
# same inputs on a virtual mouse of their own with virtual time, and everything they
# write must be the same byte for byte: the profile files, the macro files, the
# settings images, the wire traces (apply, surface analysis, lift-off distance,
# firmware update), the virtual mouse's state, what they print and their exit codes.
#
#   scripts/windows-differential.sh LINUX_TIRACTL WINDOWS_BUILD_DIR
#
# WINDOWS_BUILD_DIR is the cross build (bin/tiractl.exe, wineprefix/). Not compared:
# the macro index (macroList.dat holds the macros' full paths, which differ by nature)
# and the updater's log (its lines carry the time of day).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_tiractl=$(realpath "$1")
build=$(realpath "$2")
windows_tiractl=$build/bin/tiractl.exe
for program in "$linux_tiractl" "$windows_tiractl"; do
  [[ -x $program || -f $program ]] || { echo "no $program" >&2; exit 2; }
done

work=$(mktemp -d)
[[ -n ${TIRA_KEEP_DIFFERENTIAL:-} ]] || trap 'rm -rf "$work"' EXIT

# The inputs, the same for both: non-ASCII names in a profile, a macro, a file name.
inputs=$work/inputs
mkdir -p "$inputs"
cp -r "$root/samples/firmware/short" "$inputs/firmware"
cat >"$inputs/fast.json" <<'EOF'
{"name": "Тира ü", "pollingInterval": 4, "liftOffDistance": 17, "accelerationEnabled": 1,
 "dpiStages": [[1200, 1000], [2400, 2400], [6400, 6000]], "colors": [16711935, 0, 65535, 12345],
 "buttons": [{"button": 0, "function": 0, "parameter": 0}, {"button": 1, "function": 1, "parameter": 0},
             {"button": 2, "function": 14, "parameter": 17}, {"button": 3, "function": 13, "parameter": 162},
             {"button": 4, "function": 9, "parameter": 0}, {"button": 5, "function": 5, "parameter": 0},
             {"button": 6, "function": 15, "parameter": 0}, {"button": 7, "function": 15, "parameter": 0},
             {"button": 8, "function": 15, "parameter": 0}],
 "macros": [{"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []},
            {"id": 17, "name": "Привет", "events": [{"type": 1, "code": 81, "up": 0, "delay": 15},
                                                    {"type": 17, "code": 1, "up": 0, "delay": 50},
                                                    {"type": 1, "code": 81, "up": 1, "delay": 20}]},
            {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []},
            {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []},
            {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []}]}
EOF
cat >"$inputs/slow.json" <<'EOF'
{"name": "Slow", "pollingInterval": 8, "pointerSpeed": 2, "lightingEffect": 3, "scrollByLines": 0, "scrollByPage": 1}
EOF
cat >"$inputs/macro.json" <<'EOF'
{"name": "Привет 日本", "events": [{"type": 1, "code": 160, "up": 0, "delay": 0},
 {"type": 1, "code": 72, "up": 0, "delay": 25}, {"type": 1, "code": 72, "up": 1, "delay": 40},
 {"type": 1, "code": 160, "up": 1, "delay": 5}, {"type": 16, "code": 1, "up": 0, "delay": 100}]}
EOF

# One side's run: $1 is linux or windows. Paths go to tiractl.exe as Windows paths on
# Wine's drive Z:, which is the Linux root.
run_side() {
  local side=$1 out=$work/$1
  mkdir -p "$out/data/Profiles" "$out/stdout"
  local -a program
  path() { if [[ $side == windows ]]; then local p=$1; printf 'Z:%s' "${p//\//\\}"; else printf '%s' "$1"; fi; }
  if [[ $side == windows ]]; then
    program=("$root/cmake/wine-run.sh" "$build/wineprefix" "$windows_tiractl")
  else
    program=("$linux_tiractl")
  fi
  local data in
  data=$(path "$out/data")
  in=$(path "$inputs")
  local -a common=(--data-dir "$data" --device "sim:$(path "$out/mouse.state")" --clock virtual
                   --trace "$(path "$out/trace.jsonl")")
  local sep='\'
  [[ $side == linux ]] && sep=/
  local step=0
  # Runs one command; its standard output is kept as stdout/NN, its exit code in codes.
  t() {
    step=$((step + 1))
    local status=0
    "${program[@]}" "$@" >"$out/stdout/$(printf %02d $step)" 2>>"$out/stderr" </dev/null || status=$?
    echo "$step $status" >>"$out/codes"
  }
  t "${common[@]}" profile write "$in${sep}fast.json" "$data${sep}Profiles${sep}Default2.profile"
  t "${common[@]}" profile write "$in${sep}slow.json" "$data${sep}Profiles${sep}Default4.profile"
  t "${common[@]}" profile write "$in${sep}slow.json" "$data${sep}Ünïcode ✓.profile"
  t "${common[@]}" profile show "$data${sep}Ünïcode ✓.profile"
  t "${common[@]}" profile show "$data${sep}Profiles${sep}Default2.profile"
  t "${common[@]}" profile image "$data${sep}Profiles${sep}Default2.profile" --index 1 --raw
  t "${common[@]}" profile image "$data${sep}Profiles${sep}Default4.profile" --index 3
  t "${common[@]}" macro import "$in${sep}macro.json"
  t "${common[@]}" --json macro list
  t "${common[@]}" macro export "Привет 日本"
  t "${common[@]}" apply --current 2
  t "${common[@]}" --json active
  t "${common[@]}" --json version
  t "${common[@]}" lod test 40
  t "${common[@]}" lod save 2
  t "${common[@]}" --json surface
  t "${common[@]}" sim press-profile 4
  t "${common[@]}" --json active
  t "${common[@]}" sim fault reply 4 4 4
  t "${common[@]}" apply
  t "${common[@]}" sim fault clear
  t "${common[@]}" --json firmware check "$in${sep}firmware"
  t "${common[@]}" firmware update "$in${sep}firmware" --yes
  t "${common[@]}" --json version
  t "${common[@]}" --json sim status
  t "${common[@]}" profile show "$in${sep}missing.profile"
  # No mouse at all: the real HID backend finds none.
  t --data-dir "$data" --device hid apply
}

start=$SECONDS
run_side linux
run_side windows

compared=0
differ=0
compare() { # a file of the Linux side against the same file of the Windows side
  local name=$1
  compared=$((compared + 1))
  if ! cmp -s "$work/linux/$name" "$work/windows/$name"; then
    differ=$((differ + 1))
    echo "DIFFERENT: $name"
    cmp "$work/linux/$name" "$work/windows/$name" || true
  fi
}
(cd "$work/linux" && find data -type f ! -name macroList.dat ! -name '*.log' | sort) >"$work/files.linux"
(cd "$work/windows" && find data -type f ! -name macroList.dat ! -name '*.log' | sort) >"$work/files.windows"
if ! cmp -s "$work/files.linux" "$work/files.windows"; then
  echo "DIFFERENT: the files written"
  diff "$work/files.linux" "$work/files.windows" || true
  differ=$((differ + 1))
fi
while read -r file; do compare "$file"; done <"$work/files.linux"
for file in codes trace.jsonl mouse.state; do compare "$file"; done
for file in "$work"/linux/stdout/*; do compare "stdout/$(basename "$file")"; done

# The runs must have done what they were asked: the mouse was written and updated.
grep -q 'applied; profile 2 is active' "$work/linux/stdout/11" || { echo "apply did not run on Linux"; differ=$((differ + 1)); }
grep -q 'TIRA mouse not found' "$work/linux/stderr" || { echo "no 'TIRA mouse not found' without a mouse on Linux"; differ=$((differ + 1)); }
grep -q 'TIRA mouse not found' "$work/windows/stderr" || { echo "no 'TIRA mouse not found' without a mouse on Windows"; differ=$((differ + 1)); }
reports=$(wc -l <"$work/linux/trace.jsonl")
echo "differential: $compared files compared ($(wc -l <"$work/files.linux") written by each side, $reports reports traced), $differ different, $((SECONDS - start)) s"
if ((differ > 0)); then
  echo "--- Linux stderr"; cat "$work/linux/stderr"
  echo "--- Windows stderr"; cat "$work/windows/stderr"
  exit 1
fi
