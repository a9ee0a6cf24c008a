#!/usr/bin/env bash
# A class typed into the real grade book with the keyboard alone: three students, two tasks.
# The names and final grades it then shows must look exactly like those of the same class
# opened from a file.
set -euo pipefail
markolet=$1
work=$2

source "$(dirname "$0")/xvfb_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"

# The class as it should end up: maxima 20 and 10; finals (18+8)/30, (10+5)/30 and (15+9)/30.
python3 - "$work/EXPECTED.MKL" <<'PY'
import struct, sys
def field(text, size):
    return text.encode() + b"\0" * (size - len(text))
tasks = [("", "20"), ("", "10")] + [("", "")] * 48
students = [("Ada Fischer", "87", ["18", "8"]), ("Ben Okafor", "50", ["10", "5"]),
            ("Chloe Martin", "80", ["15", "9"])] + [("", "", [])] * 47
image = b"".join(field(info, 6) + field(maximum, 4) for info, maximum in tasks)
for name, final, scores in students:
    image += field(name, 25) + field(final, 4)
    image += b"".join(field(scores[t] if t < len(scores) else "", 4) for t in range(50))
image += bytes(14 * 8 + 50) + struct.pack("<f", 1.0) * 50 + bytes(2)
open(sys.argv[1], "wb").write(image)
PY

start_virtual_display

# Starts the grade book on a file and waits for its window, whose id it leaves in $window.
open_window() {
  "$markolet" "$1" >>"$work/markolet.log" 2>&1 &
  PROGRAM_PID=$!
  window=$(timeout 20 xdotool search --sync --name "^Markolet - $2\$" | head -n1) ||
    fail "no window for $2; log: $(cat "$work/markolet.log")"
}

# The number, name and final columns from the top of the window down to the third student:
# the system font gives CharWidth 8 and LineHeight 16, so the final column ends at x 336 and the
# third student row at y 147 below the menu bar.
student_columns() {
  convert "$1" -crop 336x170+0+0 +repage "$2"
}

# An empty file opens as an empty class.
: >"$work/CLASS.MKL"
open_window "$work/CLASS.MKL" 'CLASS\.MKL'
xdotool windowfocus --sync "$window"
sleep 0.5
keys() { xdotool key --delay 80 "$@"; }
text() { xdotool type --delay 80 "$1"; }
keys shift+Tab; text 20; keys Right; text 10          # the maxima of tasks 1 and 2
keys Tab; text 8; keys Left; text 18                  # Ada's scores
keys Tab; text "Ada Fischer"
keys Down; text "Ben Okafor"
keys Down; text "Chloe Martin"
keys shift+Tab; text 15; keys Right; text 9           # Chloe's scores
keys Up; text 5; keys Left; text 10                   # Ben's scores
keys Right Right                                      # leave the last cell: it is committed
sleep 0.5
import -window "$window" "$work/typed.png"
stop_program

open_window "$work/EXPECTED.MKL" 'EXPECTED\.MKL'
sleep 0.5
import -window "$window" "$work/expected.png"
stop_program

student_columns "$work/typed.png" "$work/typed-students.png"
student_columns "$work/expected.png" "$work/expected-students.png"
differing=$(compare -metric AE "$work/typed-students.png" "$work/expected-students.png" "$work/difference.png" 2>&1 || true)
[ "$differing" = "0" ] || fail "the typed class shows other names or grades ($differing pixels differ; see $work)"
echo "typed class matches: $work/typed.png"
