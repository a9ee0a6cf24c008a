# Sourced by the end-to-end tests: starts a private virtual X display and stops it on exit.
# No window manager runs, so every machine behaves alike: windows have no title bars and the
# last window mapped has the focus.

start_virtual_display() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  trap stop_virtual_display EXIT
  # The server writes its number and a line end once it takes clients; a busy machine can take
  # many seconds to get there.
  local waited=0
  while [ "$(wc -l <"$fd_file")" -lt 1 ] && [ $waited -lt 600 ]; do sleep 0.1; waited=$((waited + 1)); done
  DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
  [ "$DISPLAY" != ":" ] || fail "the virtual display did not start within a minute"
  export DISPLAY
}

# The executable of the program started last while it runs; empty once it has ended. A pid alone
# does not tell: on a busy machine an ended program's pid soon belongs to another process.
program_exe() {
  readlink "/proc/${PROGRAM_PID:-0}/exe" 2>/dev/null || true
}

# A program still running when a test ends (it failed) is killed outright, so that nothing is
# left behind on a display that is about to go.
stop_virtual_display() {
  [ -n "${PROGRAM_PID:-}" ] && [ -n "$(program_exe)" ] && kill -9 "$PROGRAM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}

# Ends the program started last: a session end first, as at logout, then, should it still be
# running after a few seconds (a question on the screen), for good.
stop_program() {
  local exe waited=0
  exe=$(program_exe)
  if [ -n "$exe" ]; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    while [ "$(program_exe)" = "$exe" ] && [ $waited -lt 30 ]; do sleep 0.1; waited=$((waited + 1)); done
    if [ "$(program_exe)" = "$exe" ]; then kill -9 "$PROGRAM_PID" 2>/dev/null || true; fi
  fi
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

# True when window $1 tells the window manager it has one size only.
has_fixed_size() {
  local hints minimum maximum
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  minimum=$(sed -n 's/^.*program specified minimum size: //p' <<<"$hints")
  maximum=$(sed -n 's/^.*program specified maximum size: //p' <<<"$hints")
  [ -n "$minimum" ] && [ "$minimum" = "$maximum" ]
}

# The functions window $1 offers by the Motif hints window managers read, as 0x hex.
motif_functions() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^.* = 0x[0-9a-f]*, \(0x[0-9a-f]*\),.*/\1/p'
}
