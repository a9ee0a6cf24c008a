# Sourced by the end-to-end tests: starts a private virtual X display and stops it on exit.
# No window manager runs, so every machine behaves alike: windows have no title bars and the
# last window mapped has the focus.

start_virtual_display() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  local waited=0
  while [ ! -s "$fd_file" ] && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  DISPLAY=":$(head -n1 "$fd_file")"
  export DISPLAY
  rm -f "$fd_file"
  trap stop_virtual_display EXIT
}

# A program still running when a test ends (it failed) is killed outright, so that nothing is
# left behind on a display that is about to go.
stop_virtual_display() {
  [ -n "${PROGRAM_PID:-}" ] && kill -9 "$PROGRAM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}

# Ends the program started last: a session end first, as at logout, then, should it still be
# running after a few seconds (a question on the screen), for good.
stop_program() {
  kill "$PROGRAM_PID" 2>/dev/null || true
  local waited=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null && [ $waited -lt 30 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -9 "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=
}

# Fails the test with a message.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The number of distinct colours in an image: a blank screenshot has one or two.
colour_count() {
  convert "$1" -format '%k' info:
}
