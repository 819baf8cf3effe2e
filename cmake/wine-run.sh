#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine (the toolchain file's emulator):
#   cmake/wine-run.sh PREFIX PROGRAM.exe ARGS...
# Quiet (WINEDEBUG=-all) and in the Wine prefix PREFIX, the build folder's own, so no
# run touches the user's ~/.wine. $TIRA_WINEPREFIX, when set, wins. Wine's exit code
# is the program's.
set -euo pipefail
export WINEPREFIX=${TIRA_WINEPREFIX:-$1}
shift
export WINEDEBUG=-all
# No desktop integration (menus, file associations) and no Mono or Gecko installers.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}"
# One Wine server for a whole test run: it stays 30 s after its last program ends,
# rather than a fresh one starting and stopping around every test (a program that
# meets a server on its way out fails to start). It answers 2 when one is running.
# The one that starts it also starts Wine's own background programs (services, the
# device manager) with no output of the caller's: started by a test, they would hold
# its output open, and ctest would wait for them until the server ends.
mkdir -p "$WINEPREFIX"
if wineserver -p30 2>/dev/null; then
  wine wineboot </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
