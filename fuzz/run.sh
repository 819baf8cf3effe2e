#!/usr/bin/env bash
# Fuzzes each file reader with libFuzzer under the address and undefined-behaviour
# sanitizers for SECONDS seconds, starting from the seed corpus in fuzz/corpus.
# Usage: fuzz/run.sh SECONDS [TARGET...]
# Exits non-zero when any target finds a crash, a leak or undefined behaviour;
# the input that triggered it is kept in fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_profile fuzz_macro_file fuzz_macro_list fuzz_report_descriptor fuzz_firmware fuzz_config_ini
    fuzz_app_rules)
fi

# clang with its libFuzzer and sanitizer runtimes.
need=(clang libclang-rt-14-dev cmake ninja-build)
missing=()
for pkg in "${need[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null) == "install ok installed" ]] || missing+=("$pkg")
done
if ((${#missing[@]})); then
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIRA_LIBFUZZER=ON -DTIRA_WERROR=ON -DTIRA_BUILD_TESTS=OFF -DTIRA_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${TIRA_JOBS:-2}" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  work=fuzz/work/$target
  findings=fuzz/findings/$target
  mkdir -p "$work" "$findings"
  log=$work/fuzz.log
  echo "== $target: ${seconds}s"
  if build-fuzz/bin/$target "$work" "fuzz/corpus/$target" -max_total_time="$seconds" \
       -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    result=clean
  else
    result=FINDING
    status=1
  fi
  runs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
  corpus=$(find "$work" -type f ! -name fuzz.log | wc -l)
  echo "$target: $result, ${runs:-?} executions, corpus $corpus inputs (log: $log)"
  if [[ $result != clean ]]; then tail -n 40 "$log"; fi
done
exit $status
