#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, then the same tests
# under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# First, in a second: no script of ours may fail at random on a pipe under pipefail.
scripts/check-shell.sh
scripts/setup.sh all
jobs=${TIRA_JOBS:-2}
echo "== tests (normal build)"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== tests (address and undefined-behaviour sanitizers)"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
scripts/test-windows.sh build/bin/tiractl # the Windows leg: MinGW-w64 cross build, its tests and tiractl.exe under Wine
# After the suites, not beside them: as root it installs the package for a minute.
echo "== the Debian package (built Release, installed, run, removed)"
scripts/check-package.sh
