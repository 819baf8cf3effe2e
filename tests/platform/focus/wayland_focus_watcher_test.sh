#!/usr/bin/env bash
# Runs the wlroots focus watcher's tests on a headless Sway of their own, with real
# Wayland windows. Skipped when Sway is missing or cannot start here.
set -euo pipefail
test_binary=$1
source "$(dirname "$0")/../../support/sandbox.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
sandbox_begin
sandbox_sway
"$test_binary" --gtest_filter='WithSway.*'
