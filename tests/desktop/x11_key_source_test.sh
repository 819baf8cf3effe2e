#!/usr/bin/env bash
# Runs the X11 key source test on an X server of its own (Xvfb), typing with xdotool.
set -euo pipefail
test_binary=$1
source "$(dirname "$0")/../support/sandbox.sh"
sandbox_begin
sandbox_xvfb 640x480x24
"$test_binary"
