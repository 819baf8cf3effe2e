#!/usr/bin/env bash
# Sets everything up and runs the suite's main job. Until the graphical programs
# land, that is tiractl showing the settings image the mouse gets for a profile
# (the default profile, or the .profile file given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh normal
exec build/bin/tiractl profile image "$@"
