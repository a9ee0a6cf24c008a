#!/usr/bin/env bash
# Fails when a platform library keeps mutable state outside the platform object: any writable
# variable of static storage other than the layers' state slots (docs/architecture.md, "State").
# Constants may land in writable sections too (those set up at start: kName, and the Win16 API's
# own in capitals such as IDC_ARROW) and are let through.
# Usage: platform_state_check.sh DIRECTORY_WITH_THE_PLATFORM_LIBRARIES
set -euo pipefail
directory=${1:?the build folder of the platform libraries}
mapfile -d '' libraries < <(find "$directory" -name '*.a' -print0)
if [ "${#libraries[@]}" -eq 0 ]; then
  echo "no platform library under $directory" >&2
  exit 1
fi
found=$(objdump -t -C "${libraries[@]}" |
  awk '/ O / && /[ \t]\.(bss|data)/ && !/\.data\.rel\.ro/' |
  sed -E 's/^.*\t[0-9a-f]+ (\.hidden )?//' |
  grep -v -E '^win16::StateSlot<|^DW\.ref\.|^guard variable for |::k[A-Z][A-Za-z0-9]*$|^[A-Z][A-Z0-9_]*$' |
  grep -v -F 'resources::(anonymous namespace)::Registered()::resources' |
  sort -u || true)
if [ -n "$found" ]; then
  echo "state outside the platform object (give it to its layer's state struct):" >&2
  echo "$found" >&2
  exit 1
fi
