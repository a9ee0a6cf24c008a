#!/usr/bin/env bash
# A modal dialog on the real display: the program's window opens it over itself, a name is
# typed into its edit, Tab goes to OK and Enter presses it; the program's title then shows
# what came back. The dialog is a host window of its own, over its owner.
set -euo pipefail
program=$1
work=$2
source "$(dirname "$0")/xvfb_session.sh"
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"

start_virtual_display
"$program" >>"$work/program.log" 2>&1 &
PROGRAM_PID=$!
owner=$(timeout 20 xdotool search --sync --name '^Asker$' | head -n1) || fail "no program window; $(cat "$work/program.log")"
dialog=$(timeout 20 xdotool search --sync --name '^Ask$' | head -n1) || fail "no dialog window"
[ "$dialog" != "$owner" ] || fail "the dialog is no host window of its own"

eval "$(xdotool getwindowgeometry --shell "$owner" | sed 's/^/OWNER_/')"
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
[ "$DIALOG_X" -ge "$OWNER_X" ] && [ "$DIALOG_Y" -ge "$OWNER_Y" ] &&
  [ "$DIALOG_X" -lt $((OWNER_X + OWNER_WIDTH)) ] && [ "$DIALOG_Y" -lt $((OWNER_Y + OWNER_HEIGHT)) ] ||
  fail "the dialog at $DIALOG_X,$DIALOG_Y is not over its owner at $OWNER_X,$OWNER_Y"

xdotool windowfocus --sync "$dialog"
sleep 0.3
import -window "$dialog" "$work/dialog.png"
[ "$(colour_count "$work/dialog.png")" -gt 2 ] || fail "the dialog shows nothing; see $work/dialog.png"
xdotool type --delay 80 "Ada"
xdotool key --delay 80 Tab Return
timeout 10 xdotool search --sync --name '^Asker - 1 Ada$' >/dev/null ||
  fail "no result came back: the title is '$(xdotool getwindowname "$owner")'"
stop_program
echo "the dialog answered 1 with the name typed: $work/dialog.png"
