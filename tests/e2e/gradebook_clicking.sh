#!/usr/bin/env bash
# A class entered into the real grade book choosing every cell with the mouse: two students,
# two tasks. The names and final grades it then shows must look exactly like those of the same
# class opened from a file.
set -euo pipefail
markolet=$1
work=$2
source "$(dirname "$0")/gradebook_session.sh"

python3 "$(dirname "$0")/write_class.py" "$work/EXPECTED.MKL" 20,10 \
  "Ada Fischer:87:18,8" "Ben Okafor:50:10,5"

# Clicks inside a cell of the grid: column 1 names, 3 and on tasks; row 2 the maxima, 3 and on
# students. Window pixels: the menu bar is 18 high, rows 24, the student rows start 75 below it,
# names at x 32, tasks at x 338 and 56 wide (CharWidth 8).
click_cell() {
  local column=$1 row=$2 x y
  if [ "$column" -eq 1 ]; then x=60; else x=$((338 + (column - 3) * 56 + 20)); fi
  if [ "$row" -le 2 ]; then y=$((18 + row * 24 + 10)); else y=$((18 + 75 + (row - 3) * 24 + 10)); fi
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.2
}

start_virtual_display
open_empty_class
click_cell 3 2; text 20
click_cell 4 2; text 10
click_cell 3 3; text 18
click_cell 4 3; text 8
click_cell 1 3; text "Ada Fischer"
click_cell 1 4; text "Ben Okafor"
click_cell 3 4; text 10
click_cell 4 4; text 5
click_cell 6 8                                         # an empty cell: the last one is committed
expect_class_shown_as_expected
