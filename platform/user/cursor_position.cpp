/*
 * Keeps one screen position in the shared user state, written by SetCursorPosition and
 * SetCursorPos alike and read back by CursorPosition and GetCursorPos.
 */
#include "user/cursor_position.h"

#include "user/user.h"
#include "user/user_state.h"

namespace user {
namespace {

struct CursorPositionState {
  POINT position;
};

CursorPositionState& State() { return User().cursorPosition.Get<CursorPositionState>(); }

}  // namespace

POINT CursorPosition() { return State().position; }

void SetCursorPosition(POINT screenPoint) { State().position = screenPoint; }

}  // namespace user

using namespace user;

void GetCursorPos(POINT* point) {
  // A null pointer is ignored.
  if (point != nullptr) *point = CursorPosition();
}

void SetCursorPos(int x, int y) { SetCursorPosition(POINT{x, y}); }
