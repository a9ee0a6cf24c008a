#!/usr/bin/env bash
# The display goes away under a running grade book (the X server ends): the program ends too,
# instead of waiting for ever on a connection no one answers.
set -euo pipefail
markolet=$1
sample=$2
work=$3
source "$(dirname "$0")/gradebook_session.sh"
cp "$sample" "$work/ALGEBRA.MKL"

start_virtual_display
open_window "$work/ALGEBRA.MKL" 'ALGEBRA\.MKL'
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
waited=0
while kill -0 "$PROGRAM_PID" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program still runs 10 seconds after its display went away"
PROGRAM_PID=
cmp -s "$sample" "$work/ALGEBRA.MKL" || fail "the class file changed"
