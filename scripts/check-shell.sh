#!/usr/bin/env bash
# Finds, in the project's shell scripts that run under `set -o pipefail`, a pipe into a
# reader that may stop before its writer is done: grep -q / -m, head, ... When the
# reader exits early, the writer dies of SIGPIPE and pipefail fails the whole line now
# and then, depending on who is scheduled first. Capture the writer's output first
# (var=$(cmd); grep -q ... <<<"$var") or compare inside [[ ]].
# Usage: scripts/check-shell.sh [FILE...]   (default: every tracked shell script)
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.sh' .ci/run)
fi

# A pipe, then a reader that can end early.
early_reader='\|[[:space:]]*(grep[[:space:]]+(-[[:alpha:]]*[qm]|--quiet|--silent|--max-count)|head([[:space:]]|$)|sed[[:space:]]+-n[[:space:]]+[^|]*q)'

found=0
for file in "${files[@]}"; do
  [[ -f $file ]] || continue
  text=$(<"$file")
  [[ $text == *pipefail* ]] || continue
  hits=$(grep -n -E "$early_reader" "$file" | grep -v -E '^[0-9]+:[[:space:]]*#' || true)
  if [[ -n $hits ]]; then
    found=1
    while IFS= read -r hit; do
      echo "$file:$hit" >&2
    done <<<"$hits"
  fi
done
if ((found)); then
  echo "check-shell: a pipe into an early-ending reader under pipefail (above) fails at random;" \
    "capture the output first or use a here-string" >&2
  exit 1
fi
echo "check-shell: ${#files[@]} scripts, no pipe into an early-ending reader under pipefail"
