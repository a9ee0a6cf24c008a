#!/usr/bin/env bash
# The grade book's windows as a window manager reads them: the main window of the program's
# window class, with the program's icon and transient for no window; the About box and a message
# box dialogs of the main window, without minimise or maximise buttons or task-bar entries; a
# warning shown before the main window is on the screen keeps the task-bar entry it needs to be
# found. The main window is sized by the user; the message boxes keep their size.
set -euo pipefail
markolet=$1
work=$2
source "$(dirname "$0")/gradebook_session.sh"

# Fails unless window $1 ($2 names it) is a dialog of the main window.
expect_dialog_of_main_window() {
  local transient
  transient=$(xprop -id "$1" WM_TRANSIENT_FOR)
  [ "$transient" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window")" ] ||
    fail "$2 is not transient for the main window $(printf '0x%x' "$window"): $transient"
  xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "$2 is no dialog: $(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
  xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR' ||
    fail "$2 has a task-bar entry of its own: $(xprop -id "$1" _NET_WM_STATE)"
  # Of the Motif functions only moving (4) and closing (32): no minimising (8) or maximising (16).
  [ "$(motif_functions "$1")" = 0x24 ] || fail "$2 can be minimised or maximised: $(xprop -id "$1" _MOTIF_WM_HINTS)"
}

# Fails unless the main window's _NET_WM_ICON holds the picture of the program's icon, as the
# program exports it for the desktop (RGBA, transparent where its mask is).
expect_program_icon() {
  mkdir -p "$work/export"
  "$markolet" --export-desktop "$work/export"
  convert "$work/export/icon-0.png" -depth 8 rgba:"$work/icon.rgba"
  xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON >"$work/icon.xprop"
  python3 - "$work/icon.rgba" "$work/icon.xprop" <<'PYTHON' || fail "the main window's icon is not the program's"
import sys
rgba = open(sys.argv[1], "rb").read()
expected = [32, 32] + [(a << 24 | r << 16 | g << 8 | b) if a else 0
                       for r, g, b, a in zip(*[iter(rgba)] * 4)]
shown = [int(value) for value in open(sys.argv[2]).read().split("=", 1)[1].split(",")]
if shown != expected:
    sys.exit(f"_NET_WM_ICON has {len(shown)} values starting {shown[:4]}, the icon {len(expected)}")
PYTHON
}

start_virtual_display
"$markolet" >>"$work/markolet.log" 2>&1 &
PROGRAM_PID=$!
window=$(timeout 20 xdotool search --sync --name '^Markolet - \(untitled\)$' | head -n1) ||
  fail "no main window; log: $(cat "$work/markolet.log")"
[ "$(xprop -id "$window" WM_CLASS)" = 'WM_CLASS(STRING) = "markolet", "markolet"' ] ||
  fail "the main window's class is $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'not found' ||
  fail "the main window is transient: $(xprop -id "$window" WM_TRANSIENT_FOR)"
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' ||
  fail "the main window is no normal window: $(xprop -id "$window" _NET_WM_WINDOW_TYPE)"
has_fixed_size "$window" && fail "the main window cannot be sized: $(xprop -id "$window" WM_NORMAL_HINTS)"
# Moved, sized, minimised, maximised and closed (2 + 4 + 8 + 16 + 32).
[ "$(motif_functions "$window")" = 0x3e ] ||
  fail "the main window lacks a function: $(xprop -id "$window" _MOTIF_WM_HINTS)"
expect_program_icon

wait_for_about_box
expect_dialog_of_main_window "$about" "the About box"
close_about_box

xdotool windowfocus --sync "$window"
keys shift+Tab; text 20                                # a change, which Exit asks about
keys alt+f x
question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Markolet$' | head -n1) ||
  fail "no question at Exit"
expect_dialog_of_main_window "$question" "the question at Exit"
has_fixed_size "$question" || fail "the question at Exit can be sized: $(xprop -id "$question" WM_NORMAL_HINTS)"
stop_program

"$markolet" "$work/MISSING.MKL" >>"$work/markolet.log" 2>&1 &
PROGRAM_PID=$!
warning=$(timeout 20 xdotool search --sync --onlyvisible --name '^Markolet$' | head -n1) ||
  fail "no warning about the missing class; log: $(cat "$work/markolet.log")"
xprop -id "$warning" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR' &&
  fail "the warning at start-up has no task-bar entry: $(xprop -id "$warning" _NET_WM_STATE)"
xprop -id "$warning" WM_TRANSIENT_FOR | grep -q 'not found' ||
  fail "the warning at start-up is transient: $(xprop -id "$warning" WM_TRANSIENT_FOR)"
has_fixed_size "$warning" || fail "the warning at start-up can be sized: $(xprop -id "$warning" WM_NORMAL_HINTS)"
stop_program
echo "the main window $(printf '0x%x' "$window") has its class and icon; its dialogs are transient for it"
