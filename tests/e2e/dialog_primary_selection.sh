#!/usr/bin/env bash
# The X11 primary selection on the real display: a name typed into the dialog's edit and
# selected with Shift+End is what other applications paste; a text another application then
# selects goes, by a middle click past the name, to the end of the name, even with the caret at
# its start. OK brings the name back into the program's title.
set -euo pipefail
program=$1
work=$2
source "$(dirname "$0")/xvfb_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"

# Waits up to five seconds for the primary selection to read `$1`.
expect_primary() {
  local waited=0 now=""
  while [ $waited -lt 50 ]; do
    now=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
    [ "$now" = "$1" ] && return 0
    sleep 0.1
    waited=$((waited + 1))
  done
  fail "the primary selection is '$now', not '$1'"
}

start_virtual_display
"$program" >>"$work/program.log" 2>&1 &
PROGRAM_PID=$!
dialog=$(timeout 20 xdotool search --sync --name '^Ask$' | head -n1) || fail "no dialog window; $(cat "$work/program.log")"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 80 "Ada"
xdotool key --delay 80 Home shift+End
expect_primary "Ada"

printf ' Lovelace' | xclip -quiet -i -selection primary >/dev/null 2>&1 &
XCLIP_PID=$!
expect_primary " Lovelace"
xdotool key Home
# The edit spans the dialog from a quarter to nine tenths of its width, in its top third.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --window "$dialog" $((WIDTH * 8 / 10)) $((HEIGHT / 5)) click 2
sleep 0.3
import -window "$dialog" "$work/dialog.png"
kill "$XCLIP_PID" 2>/dev/null || true
xdotool key --delay 80 Tab Return
timeout 10 xdotool search --sync --name '^Asker - 1 Ada Lovelace$' >/dev/null ||
  fail "the middle click did not paste at its point: the title is '$(xdotool search --name '^Asker' getwindowname)'; see $work/dialog.png"
stop_program
echo "the selection went out and came back by the middle button: $work/dialog.png"
