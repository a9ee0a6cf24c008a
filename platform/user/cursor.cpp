// The mouse cursor's shape and display count. The host shows its own pointer; these keep what
// programs set and read back.
#include "user/user.h"

#include "user/user_state.h"

namespace {

struct CursorState {
  HCURSOR cursor = 0;
  int displayCount = 0;
};

CursorState& State() { return user::User().cursor.Get<CursorState>(); }

}  // namespace

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = State().cursor;
  State().cursor = cursor;
  return previous;
}

int ShowCursor(BOOL show) { return show ? ++State().displayCount : --State().displayCount; }
