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
# The build lists each test program's tests by running it. Under load Wine now and then
# fails to start a program (exit 1, nothing printed); a listing is the same every time,
# so it is asked for again, up to three times in all, and a failed try is said.
case " $* " in
*" --gtest_list_tests "*)
  for attempt in 1 2 3; do
    if listing=$(wine "$@"); then
      printf '%s\n' "$listing"
      exit 0
    fi
    echo "wine-run: listing the tests of $1 failed (try $attempt of 3)" >&2
  done
  exit 1
  ;;
esac
exec wine "$@"
