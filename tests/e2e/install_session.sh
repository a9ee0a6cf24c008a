# Sourced by the installer's end-to-end tests, after xvfb_session.sh: the installer's windows
# and its end, with its output in $log.

# The id of the window titled $1, once it is there.
wait_for_window() {
  timeout 30 xdotool search --sync --name "^$1\$" | head -n1 || fail "no window '$1'; log: $(cat "$log")"
}

# Enter closes the completion message, which keeps its size and has no maximise button; the
# installer must then end with exit code 1.
close_completion_message() {
  local done_box status=0
  done_box=$(wait_for_window 'Setup Application')
  has_fixed_size "$done_box" || fail "the completion message can be sized: $(xprop -id "$done_box" WM_NORMAL_HINTS)"
  # Moved, minimised (it is a window of its own) and closed: 4 + 8 + 32.
  [ "$(motif_functions "$done_box")" = 0x2c ] ||
    fail "the completion message is sized or maximised: $(xprop -id "$done_box" _MOTIF_WM_HINTS)"
  xdotool windowfocus --sync "$done_box"
  sleep 0.2
  xdotool key --delay 80 Return
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq 1 ] || fail "the installer ended with $status, not 1; log: $(cat "$log")"
}
