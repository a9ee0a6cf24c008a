#!/usr/bin/env bash
# The real grade book on a desktop: it opens the sample class in a window titled with the
# file's name and draws its grid.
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

window=$(timeout 20 xdotool search --sync --name '^Markolet - ALGEBRA\.MKL$' | head -n1) ||
  fail "no window titled 'Markolet - ALGEBRA.MKL' appeared; log: $(cat "$work/markolet.log")"
sleep 1
import -window root "$work/screenshot.png"
colours=$(colour_count "$work/screenshot.png")
[ "$colours" -gt 2 ] || fail "the screenshot is blank ($colours colours)"
echo "window $window, screenshot $work/screenshot.png with $colours colours"
stop_program
cmp -s "$sample" "$work/ALGEBRA.MKL" || fail "opening the class changed its file"
