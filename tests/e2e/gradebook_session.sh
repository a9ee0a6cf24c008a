# Sourced by the grade book's end-to-end tests: a fresh home for the program, starting it on a
# virtual display, and comparing what it shows with a class opened from a file.
# The caller sets $markolet and $work.

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"

# Starts the grade book on a file (none when the first argument is empty), waits for its window
# titled as the second argument says, whose id it leaves in $window, and closes the About box
# that start-up shows over it.
open_window() {
  local arguments=()
  [ -z "$1" ] || arguments=("$1")
  "$markolet" "${arguments[@]}" >>"$work/markolet.log" 2>&1 &
  PROGRAM_PID=$!
  window=$(timeout 20 xdotool search --sync --name "^Markolet - $2\$" | head -n1) ||
    fail "no window for $2; log: $(cat "$work/markolet.log")"
  close_about_box
}

# The About box is a window of its own over the main one: the program's other shown window.
about_box() {
  xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -vx "$window" | head -n1 || true
}

# Whether window $1 shows a picture rather than a blank.
painted() {
  import -window "$1" "$work/about.png" 2>/dev/null && [ "$(colour_count "$work/about.png")" -gt 2 ]
}

# Waits for the About box that start-up shows, painted, and leaves its id in $about.
wait_for_about_box() {
  local waited=0
  until about=$(about_box) && [ -n "$about" ] && painted "$about"; do
    [ $waited -lt 100 ] || fail "no About box; log: $(cat "$work/markolet.log")"
    sleep 0.1
    waited=$((waited + 1))
  done
}

# Waits for the About box that start-up shows, painted, and closes it with Enter.
close_about_box() {
  local waited=0 about
  wait_for_about_box
  xdotool windowfocus --sync "$about" key Return
  while [ -n "$(about_box)" ]; do
    [ $waited -lt 50 ] || fail "the About box does not close"
    sleep 0.1
    waited=$((waited + 1))
  done
}

# Starts the grade book on a new, empty class CLASS.MKL and gives its window the focus.
open_empty_class() {
  : >"$work/CLASS.MKL"
  open_window "$work/CLASS.MKL" 'CLASS\.MKL'
  xdotool windowfocus --sync "$window"
  sleep 0.5
}

keys() { xdotool key --delay 80 "$@"; }
text() { xdotool type --delay 80 "$1"; }

# The number, name and final columns from the top of the window down to the third student:
# the system font gives CharWidth 8 and LineHeight 16, so the final column ends at x 336 and the
# third student row at y 147 below the menu bar.
student_columns() {
  convert "$1" -crop 336x170+0+0 +repage "$2"
}

# Takes a picture of the entered class, ends the program, and fails unless the names and final
# grades look exactly like those of the class EXPECTED.MKL (written by the caller) opened.
expect_class_shown_as_expected() {
  sleep 0.5
  import -window "$window" "$work/entered.png"
  stop_program
  open_window "$work/EXPECTED.MKL" 'EXPECTED\.MKL'
  sleep 0.5
  import -window "$window" "$work/expected.png"
  stop_program
  student_columns "$work/entered.png" "$work/entered-students.png"
  student_columns "$work/expected.png" "$work/expected-students.png"
  local differing
  differing=$(compare -metric AE "$work/entered-students.png" "$work/expected-students.png" \
    "$work/difference.png" 2>&1 || true)
  [ "$differing" = "0" ] || fail "the entered class shows other names or grades ($differing pixels differ; see $work)"
  echo "the entered class matches: $work/entered.png"
}
