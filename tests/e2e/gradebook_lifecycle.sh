#!/usr/bin/env bash
# A class kept with the menus and the keyboard alone on the real display: typed into a new
# class, saved through the Save As dialog into a folder of the home drive, its help shown from
# the file beside the program, found again by its name at the next start; then a change left unsaved is asked about as the program ends: Cancel
# (to the end of the session) keeps it running, Yes (to Exit) saves it.
set -euo pipefail
markolet=$1
work=$2
source "$(dirname "$0")/gradebook_session.sh"
write_class="$(dirname "$0")/write_class.py"
python3 "$write_class" "$work/EXPECTED.MKL" 20,10 "Ada Fischer:87:18,8"
python3 "$write_class" "$work/CHANGED.MKL" 20,10 "Ada Fischer:90:19,8"
mkdir -p "$work/home/classes"
saved="$work/home/classes/algebra.mkl"

# Waits until the program has ended by itself.
expect_ended() {
  local waited=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    [ $waited -lt 50 ] || fail "the program still runs: $1"
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=
}

# Waits for a host window titled $1 (an extended regular expression) and gives it the focus.
focus_window() {
  local found
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n1) || fail "no window '$1'"
  xdotool windowfocus --sync "$found"
  sleep 0.3
}

start_virtual_display
open_window "" '\(untitled\)'
xdotool windowfocus --sync "$window"
keys shift+Tab; text 20; keys Right; text 10           # the maxima of tasks 1 and 2
keys Tab; text 8; keys Left; text 18                   # Ada's scores
keys Tab; text "Ada Fischer"                           # left being typed: Save commits it
keys alt+f s                                           # Save of an untitled class: Save As
focus_window '^Save As$'
text 'h:\classes\algebra'
keys Return
timeout 10 xdotool search --sync --name '^Markolet - algebra\.mkl$' >/dev/null ||
  fail "the title is '$(xdotool getwindowname "$window")'"
[ "$(stat -c %s "$saved")" = 12314 ] || fail "the saved file is not 12314 bytes: $(ls -l "$work/home/classes")"
cmp "$saved" "$work/EXPECTED.MKL" || fail "the saved class is not the one typed"
xdotool windowfocus --sync "$window"
keys alt+h c                                           # the help file beside the program
timeout 10 xdotool search --sync --onlyvisible --name '^MARKOLET\.HLP$' >/dev/null ||
  fail "no help window; log: $(cat "$work/markolet.log")"
xdotool windowfocus --sync "$window"
keys alt+f x                                           # saved: Exit asks nothing
expect_ended "Exit after a save"

open_window "$saved" 'ALGEBRA\.MKL'
xdotool windowfocus --sync "$window"
text 19                                                # Ada's first score, selected at start
kill -TERM "$PROGRAM_PID"                              # the session ends
focus_window '^Markolet$'
keys Escape                                            # Cancel: the program goes on
sleep 1
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Cancel to the question at the session's end did not keep the program"
cmp -s "$saved" "$work/EXPECTED.MKL" || fail "Cancel changed the file"
xdotool windowfocus --sync "$window"
keys alt+f x
focus_window '^Markolet$'
keys Return                                            # Yes: saved, then the program ends
expect_ended "Yes to the question at Exit"
cmp "$saved" "$work/CHANGED.MKL" || fail "Yes did not save the change"
echo "the class was saved as $saved, opened again, and its change saved on Yes"
