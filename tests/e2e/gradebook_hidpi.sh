#!/usr/bin/env bash
# The real grade book on a dense screen, the scale read from the desktop's X resource Xft.dpi:
# at 192 dpi every pixel is a 2 x 2 block and a click at twice a point is a click at the point,
# so that the picture after the same click, taken back to one pixel in four, is the picture at
# 96 dpi exactly.
set -euo pipefail
markolet=$1
sample=$2
work=$3
source "$(dirname "$0")/gradebook_session.sh"
cp "$sample" "$work/ALGEBRA.MKL"
unset WIN16_SCALE GDK_SCALE QT_SCALE_FACTOR

# The third student's name: the menu bar is 18 high, the student rows start 75 below it, 24 each.
readonly click_x=60 click_y=$((18 + 75 + 2 * 24 + 10))

# Opens the class with the desktop saying `dpi`, clicks the third student's name at `factor`
# times its point and leaves a picture of the window in $work/at-$dpi.png.
click_at_dpi() {
  local dpi=$1 factor=$2
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"$'\n'
  open_window "$work/ALGEBRA.MKL" 'ALGEBRA\.MKL'
  xdotool mousemove --window "$window" $((factor * click_x)) $((factor * click_y)) click 1
  sleep 0.5
  import -window "$window" "$work/at-$dpi.png"
  stop_program
}

start_virtual_display
# The server forgets the root window's resources when its last client leaves; one stays.
xprop -root -spy RESOURCE_MANAGER >/dev/null &
click_at_dpi 96 1
click_at_dpi 192 2
convert "$work/at-192.png" -sample 50% "$work/at-192-halved.png"
student_columns "$work/at-96.png" "$work/single.png"
student_columns "$work/at-192-halved.png" "$work/halved.png"
colours=$(colour_count "$work/single.png")
[ "$colours" -gt 2 ] || fail "the picture at 96 dpi is blank ($colours colours)"
differing=$(compare -metric AE "$work/single.png" "$work/halved.png" "$work/difference.png" 2>&1 || true)
[ "$differing" = "0" ] || fail "at 192 dpi the grade book shows another picture ($differing pixels differ; see $work)"
echo "at 192 dpi every pixel is doubled and the click landed: $work/at-192.png"
