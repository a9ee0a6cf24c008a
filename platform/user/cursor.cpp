// The mouse cursor's shape and display count. The host shows its own pointer; these keep what
// programs set and read back.
#include "user/user.h"

namespace {

struct CursorState {
  HCURSOR cursor = 0;
  int displayCount = 0;
};

CursorState& State() {
  static CursorState state;
  return state;
}

}  // namespace

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = State().cursor;
  State().cursor = cursor;
  return previous;
}

int ShowCursor(BOOL show) { return show ? ++State().displayCount : --State().displayCount; }
