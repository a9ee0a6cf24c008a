#!/usr/bin/env bash
# A class typed into the real grade book with the keyboard alone: three students, two tasks.
# The names and final grades it then shows must look exactly like those of the same class
# opened from a file.
set -euo pipefail
markolet=$1
work=$2
source "$(dirname "$0")/gradebook_session.sh"

# The class as it should end up: maxima 20 and 10; finals (18+8)/30, (10+5)/30 and (15+9)/30.
python3 "$(dirname "$0")/write_class.py" "$work/EXPECTED.MKL" 20,10 \
  "Ada Fischer:87:18,8" "Ben Okafor:50:10,5" "Chloe Martin:80:15,9"

start_virtual_display
open_empty_class
keys shift+Tab; text 20; keys Right; text 10          # the maxima of tasks 1 and 2
keys Tab; text 8; keys Left; text 18                  # Ada's scores
keys Tab; text "Ada Fischer"
keys Down; text "Ben Okafor"
keys Down; text "Chloe Martin"
keys shift+Tab; text 15; keys Right; text 9           # Chloe's scores
keys Up; text 5; keys Left; text 10                   # Ben's scores
keys Right Right                                      # leave the last cell: it is committed
expect_class_shown_as_expected
