#!/usr/bin/env bash
# Fails when a program includes a header of the platform other than win16.h: a program sees the
# platform through its programming interface only, as programs saw Windows. A program includes
# its own headers by its folder ("gradebook/grid/grid_painting.h").
# Usage: program_includes_check.sh PROGRAM_FOLDER...
set -euo pipefail
status=0
for folder in "$@"; do
  program=$(basename "$folder")
  while IFS= read -r found; do
    echo "$found: a program includes win16.h and its own headers only" >&2
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.cpp' --include='*.h' "$folder" |
           grep -vE "#[[:space:]]*include[[:space:]]*\"(win16\\.h|$program/[^\"]+)\"" || true)
done
exit $status
