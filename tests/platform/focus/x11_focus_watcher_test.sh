#!/usr/bin/env bash
# Runs the X11 focus watcher's tests on X servers of their own (Xvfb): first those that
# set the root window's property themselves, with no window manager; then, on a second
# server, those that activate windows through a real one (openbox). Skipped when either
# is missing.
set -euo pipefail
test_binary=$1
source "$(dirname "$0")/../../support/sandbox.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
sandbox_begin
sandbox_xvfb 800x600x24
"$test_binary" --gtest_filter='WithoutWindowManager.*:FocusSources.*'
# A fresh server for the window manager: it finds nothing the first tests left behind.
sandbox_xvfb 800x600x24
sandbox_window_manager
"$test_binary" --gtest_filter='WithWindowManager.*'
