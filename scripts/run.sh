#!/usr/bin/env bash
# Sets everything up and starts the configuration program, TIRA. Without a TIRA
# mouse it uses the virtual one (its state in the data folder). Arguments go to
# tira (see build/bin/tira --help), for example:
#   scripts/run.sh --device sim --clock virtual
# Without a display, run it on a virtual one: xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh normal
exec build/bin/tira "$@"
