#!/usr/bin/env bash
# Started with no display to be had, the grade book says so in one line that names --headless
# and ends with a failure status at once: with no display set, and with one set where no X
# server listens.
set -euo pipefail
markolet=$1
work=$2
mkdir -p "$work"

for display in "" ":99999"; do
  started=$(date +%s%N)
  status=0
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u WIN16_BACKEND DISPLAY="$display" \
    timeout 5 "$markolet" >"$work/stdout" 2>"$work/stderr" || status=$?
  elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  echo "DISPLAY='$display': status $status after $elapsed_ms ms: $(cat "$work/stderr")"
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "FAIL: status $status" >&2; exit 1; }
  [ "$elapsed_ms" -lt 1000 ] || { echo "FAIL: took $elapsed_ms ms" >&2; exit 1; }
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || { echo "FAIL: not one line" >&2; exit 1; }
  grep -q -- '--headless' "$work/stderr" || { echo "FAIL: --headless not named" >&2; exit 1; }
  [ ! -s "$work/stdout" ] || { echo "FAIL: wrote to standard output" >&2; exit 1; }
done
