#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, then the same tests
# under the address and undefined-behaviour sanitizers, then the Debian package made
# from the normal build and checked. Each leg says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TIRA_JOBS:-2}

times=()
leg() { # name, command...
  local name=$1; shift
  local start=$SECONDS
  echo "== $name"
  "$@"
  local took=$((SECONDS - start))
  times+=("$(printf '%4d:%02d  %s' $((took / 60)) $((took % 60)) "$name")")
  echo "== $name: $((took / 60)) min $((took % 60)) s"
}

# First, in a second: no script of ours may fail at random on a pipe under pipefail.
leg "shell scripts" scripts/check-shell.sh
leg "set-up and the normal build" scripts/setup.sh normal
leg "tests (normal build)" ctest --test-dir build --output-on-failure -j "$jobs"
leg "the sanitizer build" scripts/setup.sh asan
leg "tests (address and undefined-behaviour sanitizers)" ctest --test-dir build-asan --output-on-failure -j "$jobs"
# The Windows leg: the MinGW-w64 cross build, its tests and tiractl.exe under Wine, and
# tiractl.exe against this build's tiractl, byte for byte.
leg "Windows (cross build, tests under Wine)" scripts/test-windows.sh build/bin/tiractl
# After the suites, not beside them: as root it installs the package for a minute.
leg "the Debian package (made from the normal build, installed, run, removed)" scripts/check-package.sh build

echo "== time of each leg"
printf '%s\n' "${times[@]}"
echo "   total: $((SECONDS / 60)) min $((SECONDS % 60)) s"
