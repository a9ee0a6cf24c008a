// The mouse cursor's shape and display count. The host shows the system cursor a program sets
// as its own pointer of that kind (the wait cursor as the host's busy pointer).
#include "user/user.h"

#include "user/resources_icons.h"
#include "user/user_backend.h"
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
  if (cursor != previous) user::Backend().SetPointer(resources::SystemCursorId(cursor));
  return previous;
}

int ShowCursor(BOOL show) { return show ? ++State().displayCount : --State().displayCount; }
