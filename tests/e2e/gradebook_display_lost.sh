#!/usr/bin/env bash
# The display goes away under a running grade book (the X server ends): the program ends too,
# instead of waiting for ever on a connection no one answers.
set -euo pipefail
markolet=$1
sample=$2
work=$3

source "$(dirname "$0")/xvfb_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
cp "$sample" "$work/ALGEBRA.MKL"

start_virtual_display
"$markolet" "$work/ALGEBRA.MKL" >"$work/markolet.log" 2>&1 &
PROGRAM_PID=$!
timeout 20 xdotool search --sync --name '^Markolet - ALGEBRA\.MKL$' >/dev/null ||
  fail "no window appeared; log: $(cat "$work/markolet.log")"

kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
waited=0
while kill -0 "$PROGRAM_PID" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program still runs 10 seconds after its display went away"
PROGRAM_PID=
cmp -s "$sample" "$work/ALGEBRA.MKL" || fail "the class file changed"
