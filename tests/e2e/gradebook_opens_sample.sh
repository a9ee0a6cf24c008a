#!/usr/bin/env bash
# The real grade book on a desktop: it opens the sample class in a window titled with the
# file's name and draws its grid.
set -euo pipefail
markolet=$1
sample=$2
work=$3
source "$(dirname "$0")/gradebook_session.sh"
cp "$sample" "$work/ALGEBRA.MKL"

start_virtual_display
open_window "$work/ALGEBRA.MKL" 'ALGEBRA\.MKL'
sleep 1
import -window root "$work/screenshot.png"
colours=$(colour_count "$work/screenshot.png")
[ "$colours" -gt 2 ] || fail "the screenshot is blank ($colours colours)"
echo "window $window, screenshot $work/screenshot.png with $colours colours"
stop_program
cmp -s "$sample" "$work/ALGEBRA.MKL" || fail "opening the class changed its file"
